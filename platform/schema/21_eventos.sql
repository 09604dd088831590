-- Payroll events and what a run reads about them: provision roles, averages configuration and
-- compositions, the events each entity calculates per process type and per termination
-- reason; and the time-clock occurrences (their codes size a run's per-code arrays).
--
-- Codes are positive: code 0 stands for "none" in the library's per-code arrays.

CREATE TABLE EVENTOS (
    I_EVENTOS            INTEGER NOT NULL PRIMARY KEY CHECK (I_EVENTOS > 0),
    NOME                 VARCHAR(50) NOT NULL,
    TIPO_PD              CHAR(1) NOT NULL,        -- 'P' earning, 'D' deduction
    TAXA                 REAL NOT NULL,
    COMPOE_LIQ           CHAR(1) NOT NULL,
    COMPOE_HMES          CHAR(1) NOT NULL,
    CLASSIF_EVENTO       INTEGER NOT NULL,
    GRUPO_PROVISAO       INTEGER NOT NULL DEFAULT 0,
    CLASSIF_PROVISAO     INTEGER NOT NULL,
    DESATIVADO           CHAR(1) NOT NULL,        -- 'S' deactivated
    I_EVENTOS_PROVISAO   INTEGER,                 -- the provision event of an averages event
    I_EVENTOS_AJUSTE_POS INTEGER,                 -- its positive and negative adjustment events
    I_EVENTOS_AJUSTE_NEG INTEGER,
    MONTAR_BASE_FGTS_INTEGRAL_AFAST CHAR(1)       -- 'S': its variables still count in a month of
                                                  -- whole absence whose FGTS is not integral
);
CREATE INDEX EVENTOS_PROVISAO ON EVENTOS (I_EVENTOS_PROVISAO);
CREATE INDEX EVENTOS_AJUSTE_POS ON EVENTOS (I_EVENTOS_AJUSTE_POS);
CREATE INDEX EVENTOS_AJUSTE_NEG ON EVENTOS (I_EVENTOS_AJUSTE_NEG);

-- Events accrued by the vacation (TIPO_PROVISAO 1) and 13th-salary (2) provisions.
CREATE TABLE CONFIG_PROVISOES_EVENTOS (
    I_EVENTOS     INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    TIPO_PROVISAO INTEGER NOT NULL,
    PRIMARY KEY (I_EVENTOS, TIPO_PROVISAO)
);

-- The events composing the provisions base of an event (I_EVENTOS): the movements of the
-- composing events (I_EVENTOS_BASESPROV) make up that base.
CREATE TABLE EVENTOS_BASESPROV (
    I_EVENTOS           INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    I_EVENTOS_BASESPROV INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    PRIMARY KEY (I_EVENTOS, I_EVENTOS_BASESPROV)
);

-- Averages configuration of an averages event.
CREATE TABLE MEDIASVANT (
    I_EVENTOS         INTEGER NOT NULL PRIMARY KEY REFERENCES EVENTOS (I_EVENTOS),
    AGRUPA            CHAR(1) NOT NULL,
    CLASSIF           CHAR(1) NOT NULL,
    PERIODO           CHAR(1) NOT NULL,
    GRUPO             CHAR(1) NOT NULL,           -- '1' to '4'
    MES_JANEIRO       CHAR(1) NOT NULL,
    BUSCAR_BASE       CHAR(1),
    EH_13ADIANT       CHAR(1) NOT NULL,
    MEDIA_SOBRE_MEDIA CHAR(1) NOT NULL
);

-- The events composing an averages event.
CREATE TABLE MEDIASVANT_EVE (
    I_EVENTOS_MEDIAS INTEGER NOT NULL REFERENCES MEDIASVANT (I_EVENTOS),
    I_EVENTOS        INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    PERIODO          CHAR(1) NOT NULL,
    VALOR            CHAR(1) NOT NULL,
    PROPORCIONAL     CHAR(1),
    I_TIPOS_BASES    INTEGER CHECK (I_TIPOS_BASES BETWEEN 1 AND 300),
    ATUALIZAR_VALOR  CHAR(1) NOT NULL,            -- '3' minimum wage, '4' salary level
    PRIMARY KEY (I_EVENTOS_MEDIAS, I_EVENTOS)
);

-- The salary level that updates a composing event's values, per entity.
CREATE TABLE MEDIASVANT_EVE_NIVEIS (
    I_EVENTOS_MEDIAS INTEGER NOT NULL,
    I_EVENTOS        INTEGER NOT NULL,
    I_ENTIDADES      INTEGER NOT NULL,
    I_NIVEIS         INTEGER NOT NULL,
    PRIMARY KEY (I_EVENTOS_MEDIAS, I_EVENTOS, I_ENTIDADES),
    FOREIGN KEY (I_EVENTOS_MEDIAS, I_EVENTOS) REFERENCES MEDIASVANT_EVE (I_EVENTOS_MEDIAS, I_EVENTOS)
);

-- Events an entity calculates per process type.
CREATE TABLE EVENTOS_CALC (
    I_ENTIDADES  INTEGER NOT NULL,
    I_TIPOS_PROC INTEGER NOT NULL,
    I_EVENTOS    INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    PRIMARY KEY (I_ENTIDADES, I_TIPOS_PROC, I_EVENTOS)
);

-- Events an entity calculates in a termination, per termination reason.
CREATE TABLE EVEN_CALCRES (
    I_ENTIDADES    INTEGER NOT NULL,
    I_MOTIVOS_RESC INTEGER NOT NULL,
    I_EVENTOS      INTEGER NOT NULL REFERENCES EVENTOS (I_EVENTOS),
    PRIMARY KEY (I_ENTIDADES, I_MOTIVOS_RESC, I_EVENTOS)
);

-- Time-clock occurrences. The loaders read NOME, CLASSIFICACAO and NIVEL as they are (not
-- NULL); the defaults only spare an insert that names the code alone.
CREATE TABLE OCORRENCIAS_PONTO (
    I_OCORRENCIAS_PONTO INTEGER NOT NULL PRIMARY KEY CHECK (I_OCORRENCIAS_PONTO > 0),
    NOME                VARCHAR(60) NOT NULL DEFAULT '',
    CLASSIFICACAO       CHAR(1) NOT NULL DEFAULT ' ',
    NIVEL               CHAR(1) NOT NULL DEFAULT ' ',
    I_MOTIVOS_FALTAS    INTEGER,                  -- absence reason of the occurrence
    I_EVENTOS           INTEGER                   -- payroll event the occurrence feeds
);

-- The occurrences an entity calculates in its time-clock runs.
CREATE TABLE OCORRENCIAS_PONTO_CALC (
    I_ENTIDADES         INTEGER NOT NULL,
    I_OCORRENCIAS_PONTO INTEGER NOT NULL REFERENCES OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO),
    PRIMARY KEY (I_ENTIDADES, I_OCORRENCIAS_PONTO)
);
