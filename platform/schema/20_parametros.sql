-- Run parameters of the payroll: the parameters row, the provisions configuration of each
-- entity, the entities and their social-security history, the eSocial options, the legal
-- values by validity span, the processing batches and the absence types.
--
-- Dates are 'YYYY-MM-DD', timestamps 'YYYY-MM-DD HH:MM:SS.SSS', times 'HH:MM:SS.SSS'; each
-- column of those kinds holds its form by a CHECK (date(x) IS x and the strftime twins).

-- One row for the whole database (the library reads it with no condition and fails on none
-- or two). The three times are times of day.
CREATE TABLE PARAMETROS_FOLHA (
    UNIDADE                        CHAR(1) NOT NULL,   -- 'H' the entity pays by hours
    BUSCAPROV_FER                  CHAR(1) NOT NULL,
    BUSCADESC_FER                  CHAR(1) NOT NULL,
    CONTR_CARG_NIV                 CHAR(1) NOT NULL,
    DESC_EMP_RESC                  CHAR(1) NOT NULL,
    DESC_PROMED_RESC               CHAR(1) NOT NULL,
    SALARIO_REAL                   CHAR(1) NOT NULL,
    DESCFAL_FERRESC                CHAR(1) NOT NULL,
    DESCFAL_13RESC                 CHAR(1) NOT NULL,
    PAGTO_1_3_FERIAS               CHAR(1) NOT NULL CHECK (PAGTO_1_3_FERIAS GLOB '[0-9]'),
    PAGTO_13SALAD                  CHAR(1) NOT NULL CHECK (PAGTO_13SALAD GLOB '[0-9]'),
    IRRF_ULTMES_FER                CHAR(1) NOT NULL,
    LANCAR_FOLGA                   CHAR(1) NOT NULL,
    RESCISAO_VINC_TEMP             CHAR(1) NOT NULL,
    HORA_INI_PER_NOTURNO           TEXT CHECK (strftime('%H:%M:%f', HORA_INI_PER_NOTURNO) IS HORA_INI_PER_NOTURNO),
    HORA_FIN_PER_NOTURNO           TEXT CHECK (strftime('%H:%M:%f', HORA_FIN_PER_NOTURNO) IS HORA_FIN_PER_NOTURNO),
    INTERJORNADA                   TEXT CHECK (strftime('%H:%M:%f', INTERJORNADA) IS INTERJORNADA),
    I_MOTIVOS_ALTSAL               INTEGER,
    CALCULA_PROPORCIONAL_FEVEREIRO CHAR(1),
    TOLERANCIA_CLT                 INTEGER,            -- NULL: no tolerance
    TOLERANCIA_NAO_CLT             INTEGER,
    ORDEM_CALC                     TEXT,               -- event codes in execution order, blank-separated
    ORDEM_CALC_OCORR               TEXT                -- the same for time-clock occurrences
);

CREATE TABLE ENTIDADES (
    I_ENTIDADES       INTEGER NOT NULL PRIMARY KEY,
    I_ENTIDADES_PRINC INTEGER NOT NULL                 -- main entity (itself for a main entity)
);

-- One row per entity.
CREATE TABLE CONFIG_PROVISAO (
    I_ENTIDADES    INTEGER NOT NULL PRIMARY KEY,
    DT_INICIAL     TEXT NOT NULL CHECK (date(DT_INICIAL) IS DT_INICIAL),
    PROV_PENSMOR13 CHAR(1) NOT NULL
);

-- Social-security parameters of a main entity, one row per competence from which they hold.
CREATE TABLE HIST_PARAMETROS_PREVID (
    I_ENTIDADES    INTEGER NOT NULL,
    I_COMPETENCIAS TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    COD_FPAS       CHAR(3) NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_COMPETENCIAS)
);

CREATE TABLE PARAMETROS_ESOCIAL_CALCULO (
    I_SEQUENCIAIS        INTEGER NOT NULL PRIMARY KEY, -- the library reads row 1
    ATUALIZA_DEPENDENTES CHAR(1)
);

-- Legal values, one row per validity span and no entity, with the span's own key I_TABELAS
-- (the brackets of the legal tables of the span hang on it: 24_tabelas_legais.sql). Spans
-- should not overlap: the run stops when none holds at the competence; when two do, the one
-- that started latest holds, with a warning.
CREATE TABLE TABELAS (
    I_TABELAS           INTEGER NOT NULL PRIMARY KEY,
    DT_VIGENCIA_INI     TEXT NOT NULL UNIQUE CHECK (date(DT_VIGENCIA_INI) IS DT_VIGENCIA_INI),
    DT_VIGENCIA_FIN     TEXT NOT NULL CHECK (date(DT_VIGENCIA_FIN) IS DT_VIGENCIA_FIN),
    VLR_SAL_MIN         REAL NOT NULL,
    VLR_DEPENDENTE      REAL NOT NULL,
    VLR_MIN_IRRF        REAL NOT NULL,
    VLR_PISO_SAL        REAL NOT NULL,
    VLR_MIN_PREV_EST    REAL NOT NULL,
    VLR_MAX_PREV_EST    REAL NOT NULL,
    VLR_SAL_FAM_EST     REAL NOT NULL,
    VLR_SAL_FAM_APOS    REAL NOT NULL,
    VLR_SAL_FAM_ESP     REAL NOT NULL,
    VLR_TETO_SALARIAL   REAL NOT NULL,
    PERC_SEST_AUTONOMO  NUMERIC(5,2),
    PERC_SENAT_AUTONOMO NUMERIC(5,2),
    CHECK (DT_VIGENCIA_FIN >= DT_VIGENCIA_INI)
);
CREATE INDEX TABELAS_VIGENCIA ON TABELAS (DT_VIGENCIA_INI, DT_VIGENCIA_FIN);

-- Processing batches of an entity's competence (the competence is its first day).
CREATE TABLE PROCESSAMENTOS_LOTES (
    I_ENTIDADES            INTEGER NOT NULL,
    I_COMPETENCIAS         TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS_LOTES INTEGER NOT NULL,
    DESCRICAO              VARCHAR(50) NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_COMPETENCIAS, I_PROCESSAMENTOS_LOTES)
);

-- Absence types; CLASSIF above 1 counts as an absence. BUSCA_VAR 'S': an employee absent the
-- whole month through this type still gets the month's variables (NULL reads as 'N').
CREATE TABLE TIPOS_AFAST (
    I_TIPOS_AFAST INTEGER NOT NULL PRIMARY KEY,
    CLASSIF       INTEGER NOT NULL,
    BUSCA_VAR     CHAR(1)
);
