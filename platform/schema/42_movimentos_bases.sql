-- The results of an employee's calculation that hang on its calculation header (DADOS_CALC,
-- same entity, process type, competence, processing and employee): the movements (one per
-- event that kept a value) and the calculation bases (one row per base and contributing
-- event), each with its share by vacation acquisition period.
--
-- Their keys begin with the employee and the competence: every statement that reads them
-- names the employee (one employee's movements or bases of a competence, of one processing or
-- of several), and so does the purge of a header, so the key serves them all and no second
-- index is written with every row.

CREATE TABLE MOVIMENTOS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_EVENTOS        INTEGER NOT NULL,
    VLR_INF          REAL NOT NULL,
    VLR_CALC         REAL NOT NULL,
    TIPO_PD          CHAR(1) NOT NULL,        -- the event's attributes when it was calculated
    COMPOE_LIQ       CHAR(1) NOT NULL,
    CLASSIF_EVENTO   INTEGER NOT NULL,
    MOV_RESC         CHAR(1) NOT NULL,        -- 'S': a termination event
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, I_TIPOS_PROC, I_PROCESSAMENTOS,
                 I_EVENTOS)
);

CREATE TABLE MOVIMENTOS_PERIODOS_FERIAS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_EVENTOS        INTEGER NOT NULL,
    I_PERIODOS       INTEGER NOT NULL,        -- vacation acquisition period
    VLR_INF          REAL NOT NULL,
    VLR_CALC         REAL NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, I_TIPOS_PROC, I_PROCESSAMENTOS,
                 I_EVENTOS, I_PERIODOS)
);

-- I_SEQUENCIAIS numbers the rows of one base; I_EVENTOS is the contributing event. PROVISAO
-- is copied from the base's type (TIPOS_BASES) when the row is written.
CREATE TABLE BASES_CALC (
    I_ENTIDADES      INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_TIPOS_BASES    INTEGER NOT NULL CHECK (I_TIPOS_BASES BETWEEN 1 AND 300),
    I_SEQUENCIAIS    INTEGER NOT NULL,
    I_EVENTOS        INTEGER,
    VLR_BASE         REAL NOT NULL,
    PROVISAO         CHAR(1),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, I_TIPOS_PROC, I_PROCESSAMENTOS,
                 I_TIPOS_BASES, I_SEQUENCIAIS)
);

-- The share of a base row (same I_SEQUENCIAIS) that belongs to a vacation period.
CREATE TABLE BASES_CALC_PERIODOS_FERIAS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_TIPOS_BASES    INTEGER NOT NULL,
    I_SEQUENCIAIS    INTEGER NOT NULL,
    I_PERIODOS       INTEGER NOT NULL,
    VLR_BASE         REAL NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, I_TIPOS_PROC, I_PROCESSAMENTOS,
                 I_TIPOS_BASES, I_SEQUENCIAIS, I_PERIODOS)
);
