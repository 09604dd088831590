-- The histories of an employee: employment (HIST_FUNCIONARIOS), salary (HIST_SALARIAIS) and
-- position (HIST_CARGOS), with the salary options of a position history row.
--
-- A history row holds from its DT_ALTERACOES on: the row in force at an instant is the latest
-- one not after it (the DBF_GETDATAHIS* routines answer its DT_ALTERACOES). DT_ALTERACOES is
-- a timestamp 'YYYY-MM-DD HH:MM:SS.SSS' in exactly that form, since statements match it by
-- equality with what the routines answer.

CREATE TABLE HIST_FUNCIONARIOS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    DT_ALTERACOES    TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_ALTERACOES) IS DT_ALTERACOES),
    TIPO_ADMISSAO    CHAR(1) CHECK (TIPO_ADMISSAO GLOB '[0-9]'),
    OPTANTE_FGTS     CHAR(1) NOT NULL,
    CATEGORIA        CHAR(1) NOT NULL CHECK (CATEGORIA IN ('M', 'D', 'H')),  -- paid by month, day, hour
    PREV_FEDERAL     CHAR(1) NOT NULL,
    PREV_ESTADUAL    CHAR(1) NOT NULL,
    FUNDO_ASS        CHAR(1) NOT NULL,
    FUNDO_PREV       CHAR(1) NOT NULL,
    FUNDO_FINANC     CHAR(1) NOT NULL,
    FORMA_PAGTO      CHAR(1) NOT NULL,
    I_BANCOS         INTEGER,
    I_AGENCIAS       INTEGER,
    I_VINCULOS       INTEGER NOT NULL REFERENCES VINCULOS (I_VINCULOS),
    I_GRUPOS         INTEGER NOT NULL,
    I_HORARIOS       INTEGER,
    I_CONFIG_ORGAN   INTEGER NOT NULL,
    I_ORGANOGRAMAS   VARCHAR(16) NOT NULL,
    OCORRENCIA_SEFIP INTEGER NOT NULL,
    FUNC_PRINC       INTEGER,                     -- the main contract of a secondary one
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);

-- DEDUZ_ISS 'S': the salary deducts the service tax (ISS), at ALIQ_ISS percent (NULL or 0: the
-- rate of the event that calculates it).
CREATE TABLE HIST_SALARIAIS (
    I_ENTIDADES           INTEGER NOT NULL,
    I_FUNCIONARIOS        INTEGER NOT NULL,
    DT_ALTERACOES         TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_ALTERACOES) IS DT_ALTERACOES),
    SALARIO               REAL NOT NULL,
    HORAS_MES             REAL,
    HORAS_SEM             REAL,
    I_NIVEIS              INTEGER,
    I_CLAS_NIVEIS         VARCHAR(9),
    I_REFERENCIAS         VARCHAR(9),
    CONTROLA_JORNADA_PARC CHAR(1),
    I_MOTIVOS_ALTSAL      INTEGER,                -- reason and act of a salary change
    I_ATOS                INTEGER,
    DEDUZ_ISS             CHAR(1) CHECK (DEDUZ_ISS IN ('S', 'N')),
    ALIQ_ISS              REAL CHECK (ALIQ_ISS >= 0),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);

-- DT_SAIDA: the day the employee left the position (NULL while he holds it). I_ATOS: the act
-- of the change (the one of the admission's row goes on an automatic termination).
CREATE TABLE HIST_CARGOS (
    I_ENTIDADES    INTEGER NOT NULL,
    I_FUNCIONARIOS INTEGER NOT NULL,
    DT_ALTERACOES  TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_ALTERACOES) IS DT_ALTERACOES),
    I_CARGOS       INTEGER NOT NULL,
    DT_SAIDA       TEXT CHECK (date(DT_SAIDA) IS DT_SAIDA),
    I_ATOS         INTEGER,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS),
    FOREIGN KEY (I_ENTIDADES, I_CARGOS) REFERENCES CARGOS (I_ENTIDADES, I_CARGOS)
);

-- The salary option of a position history row (DT_ALTERACOES), itself a history by its
-- timestamp DT_OPCSAL (this schema's name; DBF_GETDATAHISOPCSAL answers the one in force).
-- SALARIO_EFETIVO other than 'N': the holder of a commissioned position is paid the salary
-- of his effective one.
CREATE TABLE HIST_CARGOS_OPCSAL (
    I_ENTIDADES     INTEGER NOT NULL,
    I_FUNCIONARIOS  INTEGER NOT NULL,
    DT_ALTERACOES   TEXT NOT NULL,
    DT_OPCSAL       TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_OPCSAL) IS DT_OPCSAL),
    SALARIO_EFETIVO CHAR(1) NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, DT_OPCSAL),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES)
        REFERENCES HIST_CARGOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES) ON DELETE CASCADE
);
