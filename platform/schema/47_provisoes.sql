-- The provisions of vacation and of the 13th salary with their employer charges: what the
-- provisions run reads beside the payroll (the switches that leave a part out, the charge
-- rates of the social security and of the municipal funds, the mark of a calculation
-- provisioned) and what it writes, one employee, competence, kind (TIPO_CALCULO: 1 vacation,
-- 2 13th salary), process type and processing at a time: the provision header (PROVISOES)
-- with the amounts of each part (PROVISOES_VALORES) and of each charge (PROVISOES_ENCARGOS),
-- each with the events that made it up, and the acquisition periods whose provisions it
-- closed.
--
-- The provisions tables are keyed employee and kind first, then competence: the run deletes
-- and rewrites a kind of one processing, and the balances of a year or of an acquisition
-- period read one employee's kind over a span of competences.

-- 'S': the salary part of the 13th salary (of vacation) is not provisioned on its own.
ALTER TABLE PARAMETROS_FOLHA ADD COLUMN NAOPROV_13 CHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE PARAMETROS_FOLHA ADD COLUMN NAOPROV_FERIAS CHAR(1) NOT NULL DEFAULT 'N';

-- The employer's social-security rates (percentages) from the competence on: the employer's
-- own, the third parties' and the work-accident rate, weighed by the accident prevention
-- factor FAP (NULL: 1.000).
ALTER TABLE HIST_PARAMETROS_PREVID ADD COLUMN PERC_INSS REAL NOT NULL DEFAULT 0;
ALTER TABLE HIST_PARAMETROS_PREVID ADD COLUMN PERC_TERCEIROS REAL NOT NULL DEFAULT 0;
ALTER TABLE HIST_PARAMETROS_PREVID ADD COLUMN PERC_ACID_TRAB REAL NOT NULL DEFAULT 0;
ALTER TABLE HIST_PARAMETROS_PREVID ADD COLUMN FAP REAL;

-- When the provisions of the calculation were last computed (a timestamp).
ALTER TABLE DADOS_CALC ADD COLUMN DT_CALC_PROVISAO TEXT
    CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_CALC_PROVISAO) IS DT_CALC_PROVISAO);

-- The charges of an entity towards its own funds from the competence on, each the sum of
-- the charge, administration and contribution rates (percentages): assistance (_ASS),
-- municipal pension (_PREV), state social security (_EST) and financial fund (_FINANC).
CREATE TABLE ENCARGOS_PREVMUN (
    I_ENTIDADES         INTEGER NOT NULL,
    I_COMPETENCIAS      TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    PERC_ENCARGO_ASS    REAL NOT NULL DEFAULT 0,
    PERC_ADM_ASS        REAL NOT NULL DEFAULT 0,
    PERC_APORTE_ASS     REAL NOT NULL DEFAULT 0,
    PERC_ENCARGO_PREV   REAL NOT NULL DEFAULT 0,
    PERC_ADM_PREV       REAL NOT NULL DEFAULT 0,
    PERC_APORTE_PREV    REAL NOT NULL DEFAULT 0,
    PERC_ENCARGO_EST    REAL NOT NULL DEFAULT 0,
    PERC_ADM_EST        REAL NOT NULL DEFAULT 0,
    PERC_APORTE_EST     REAL NOT NULL DEFAULT 0,
    PERC_ENCARGO_FINANC REAL NOT NULL DEFAULT 0,
    PERC_ADM_FINANC     REAL NOT NULL DEFAULT 0,
    PERC_APORTE_FINANC  REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (I_ENTIDADES, I_COMPETENCIAS)
);

-- The provision header of an employee's kind in a processing, with the employee's charge
-- flags, salary and rates when it was written. DT_FECHAMENTO set: the kind's provisions of
-- that processing are closed and no run computes them again.
CREATE TABLE PROVISOES (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    TIPO_CALCULO     INTEGER NOT NULL CHECK (TIPO_CALCULO IN (1, 2)),
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_PROCESSAMENTOS INTEGER NOT NULL,
    OPTANTE_FGTS     CHAR(1) NOT NULL,
    PREV_FEDERAL     CHAR(1) NOT NULL,
    PREV_ESTADUAL    CHAR(1) NOT NULL,
    FUNDO_ASS        CHAR(1) NOT NULL,
    FUNDO_PREV       CHAR(1) NOT NULL,
    FUNDO_FINANC     CHAR(1) NOT NULL,
    DECIMO_TERCEIRO  CHAR(1) NOT NULL,
    SALARIO          REAL NOT NULL,
    PERC_PREVFED     REAL NOT NULL,
    PERC_ASSIST      REAL NOT NULL,
    PERC_PMUN        REAL NOT NULL,
    PERC_PREVEST     REAL NOT NULL,
    PERC_FGTS        REAL NOT NULL,
    PERC_FFINANC     REAL NOT NULL,
    PERC_1_3_FERIAS  REAL NOT NULL,
    DT_FECHAMENTO    TEXT CHECK (date(DT_FECHAMENTO) IS DT_FECHAMENTO),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, TIPO_CALCULO, I_COMPETENCIAS, I_TIPOS_PROC,
                 I_PROCESSAMENTOS)
);

-- An amount of a part of the provision (SUBTIPO_CALCULO: 1 vacation on salary, 2 on
-- averages, 3 the one-third bonus, 4 13th salary on salary, 5 on averages) by its kind of
-- movement (TIPO_PROVISAO: 1 the month's accrual, 2 and 3 the adjustments, 4 the write-off,
-- 5 and 6 the settlement, 8 and 9 the year's 13th-salary difference; from 100 on the
-- payments and the opening balance). I_SEQUENCIAIS is 1 for the 13th salary and the
-- acquisition period (I_PERIODOS) for vacation; VLR_BASEPROV is the accrual's base.
CREATE TABLE PROVISOES_VALORES (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    TIPO_CALCULO     INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_PROCESSAMENTOS INTEGER NOT NULL,
    SUBTIPO_CALCULO  INTEGER NOT NULL CHECK (SUBTIPO_CALCULO BETWEEN 1 AND 5),
    TIPO_PROVISAO    INTEGER NOT NULL,
    I_SEQUENCIAIS    INTEGER NOT NULL,
    VLR_PROVISAO     REAL NOT NULL,
    VLR_BASEPROV     REAL,
    I_PERIODOS       INTEGER,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, TIPO_CALCULO, I_COMPETENCIAS, I_TIPOS_PROC,
                 I_PROCESSAMENTOS, SUBTIPO_CALCULO, TIPO_PROVISAO, I_SEQUENCIAIS)
);

-- The events that made up an amount of PROVISOES_VALORES (same keys, part, kind of movement
-- and sequence): a payroll event with its value, or a composing event of an averages event
-- (I_EVENTOS_MEDIAS) with how its value was brought up to date (ATUALIZAR_VALOR, the level
-- I_NIVEIS and the reference VLRREF_ATUALIZACAO). One row per event and averages event (an
-- event of the payroll has none).
CREATE TABLE PROVISOES_VALORES_EVENTOS (
    I_ENTIDADES        INTEGER NOT NULL,
    I_FUNCIONARIOS     INTEGER NOT NULL,
    I_COMPETENCIAS     TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    TIPO_CALCULO       INTEGER NOT NULL,
    SUBTIPO_CALCULO    INTEGER NOT NULL,
    I_TIPOS_PROC       INTEGER NOT NULL,
    I_PROCESSAMENTOS   INTEGER NOT NULL,
    TIPO_PROVISAO      INTEGER NOT NULL,
    I_SEQUENCIAIS      INTEGER NOT NULL,
    I_EVENTOS          INTEGER NOT NULL,
    VLR_EVENTO         REAL NOT NULL,
    I_EVENTOS_MEDIAS   INTEGER,
    ATUALIZAR_VALOR    CHAR(1),
    I_NIVEIS           INTEGER,
    VLRREF_ATUALIZACAO REAL
);
CREATE UNIQUE INDEX PROVISOES_VALORES_EVENTOS_CHAVE
    ON PROVISOES_VALORES_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, TIPO_CALCULO, I_COMPETENCIAS,
                                  I_TIPOS_PROC, I_PROCESSAMENTOS, SUBTIPO_CALCULO, TIPO_PROVISAO,
                                  I_SEQUENCIAIS, I_EVENTOS, IFNULL(I_EVENTOS_MEDIAS, 0));

-- An amount of a charge (TIPO_BASE: 1 federal social security, 2 state social security, 3
-- municipal pension fund, 4 assistance fund, 5 FGTS, 6 financial fund) by its kind of
-- movement, as in PROVISOES_VALORES; VLR_BASE_CALCULO is the accrual's base.
CREATE TABLE PROVISOES_ENCARGOS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    TIPO_CALCULO     INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_PROCESSAMENTOS INTEGER NOT NULL,
    TIPO_PROVISAO    INTEGER NOT NULL,
    TIPO_BASE        INTEGER NOT NULL CHECK (TIPO_BASE BETWEEN 1 AND 6),
    I_SEQUENCIAIS    INTEGER NOT NULL,
    I_PERIODOS       INTEGER,
    VLR_ENCARGO      REAL NOT NULL,
    VLR_BASE_CALCULO REAL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, TIPO_CALCULO, I_COMPETENCIAS, I_TIPOS_PROC,
                 I_PROCESSAMENTOS, TIPO_BASE, TIPO_PROVISAO, I_SEQUENCIAIS)
);

-- The events whose part of the charge's base made up an amount of PROVISOES_ENCARGOS (the
-- event's contribution to the base, not the charge).
CREATE TABLE PROVISOES_ENCARGOS_EVENTOS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    TIPO_CALCULO     INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_PROCESSAMENTOS INTEGER NOT NULL,
    TIPO_PROVISAO    INTEGER NOT NULL,
    I_SEQUENCIAIS    INTEGER NOT NULL,
    TIPO_BASE        INTEGER NOT NULL,
    I_EVENTOS        INTEGER NOT NULL,
    VLR_EVENTO       REAL NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, TIPO_CALCULO, I_COMPETENCIAS, I_TIPOS_PROC,
                 I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, TIPO_BASE, I_EVENTOS)
);

-- Deleting a provision header removes the amounts and events of its kind in its processing
-- (same entity, employee, competence, kind, process type and processing); the run then
-- writes them afresh.
CREATE TRIGGER PROVISOES_EXCLUI_VALORES AFTER DELETE ON PROVISOES
BEGIN
    DELETE FROM PROVISOES_VALORES
     WHERE I_ENTIDADES = OLD.I_ENTIDADES AND I_FUNCIONARIOS = OLD.I_FUNCIONARIOS
       AND TIPO_CALCULO = OLD.TIPO_CALCULO AND I_COMPETENCIAS = OLD.I_COMPETENCIAS
       AND I_TIPOS_PROC = OLD.I_TIPOS_PROC AND I_PROCESSAMENTOS = OLD.I_PROCESSAMENTOS;
    DELETE FROM PROVISOES_VALORES_EVENTOS
     WHERE I_ENTIDADES = OLD.I_ENTIDADES AND I_FUNCIONARIOS = OLD.I_FUNCIONARIOS
       AND TIPO_CALCULO = OLD.TIPO_CALCULO AND I_COMPETENCIAS = OLD.I_COMPETENCIAS
       AND I_TIPOS_PROC = OLD.I_TIPOS_PROC AND I_PROCESSAMENTOS = OLD.I_PROCESSAMENTOS;
    DELETE FROM PROVISOES_ENCARGOS
     WHERE I_ENTIDADES = OLD.I_ENTIDADES AND I_FUNCIONARIOS = OLD.I_FUNCIONARIOS
       AND TIPO_CALCULO = OLD.TIPO_CALCULO AND I_COMPETENCIAS = OLD.I_COMPETENCIAS
       AND I_TIPOS_PROC = OLD.I_TIPOS_PROC AND I_PROCESSAMENTOS = OLD.I_PROCESSAMENTOS;
    DELETE FROM PROVISOES_ENCARGOS_EVENTOS
     WHERE I_ENTIDADES = OLD.I_ENTIDADES AND I_FUNCIONARIOS = OLD.I_FUNCIONARIOS
       AND TIPO_CALCULO = OLD.TIPO_CALCULO AND I_COMPETENCIAS = OLD.I_COMPETENCIAS
       AND I_TIPOS_PROC = OLD.I_TIPOS_PROC AND I_PROCESSAMENTOS = OLD.I_PROCESSAMENTOS;
END;

-- The acquisition periods whose vacation provisions a processing closed (PERIODOS.CPT_FECHAPROV
-- then holds the competence): their provisions of that processing are locked.
CREATE TABLE PERIODOS_CALCULO_FECHA (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_PERIODOS       INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, I_TIPOS_PROC, I_COMPETENCIAS,
                 I_PROCESSAMENTOS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS)
        REFERENCES PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS) ON DELETE CASCADE
);

-- The processings of the terminations, of employees and of autonomous workers (the
-- termination's key beside the processing's), as VW_RESCISOES joins the terminations.
CREATE VIEW VW_RESCISOES_PROC AS
    SELECT I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_TIPOS_PROC, I_COMPETENCIAS,
           I_PROCESSAMENTOS
      FROM RESCISOES_PROC
    UNION ALL
    SELECT I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_TIPOS_PROC, I_COMPETENCIAS,
           I_PROCESSAMENTOS
      FROM RESCISOES_PROC_AUTONOMO;
