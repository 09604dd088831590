-- Positions of the entities with their types and complements, the salary levels with their
-- classes and references, and the employment links (kinds of contract).

-- Position types. CLASSIF (this schema's name): '1' an effective position, '2' a
-- commissioned one, whose holder may opt for the salary of his effective position.
CREATE TABLE TIPOS_CARGOS (
    I_TIPOS_CARGOS INTEGER NOT NULL PRIMARY KEY,
    CLASSIF        CHAR(1) NOT NULL
);

CREATE TABLE CARGOS (
    I_ENTIDADES    INTEGER NOT NULL,
    I_CARGOS       INTEGER NOT NULL,
    I_TIPOS_CARGOS INTEGER NOT NULL REFERENCES TIPOS_CARGOS (I_TIPOS_CARGOS),
    PRIMARY KEY (I_ENTIDADES, I_CARGOS)
);

CREATE TABLE CARGOS_COMPL (
    I_ENTIDADES           INTEGER NOT NULL,
    I_CARGOS              INTEGER NOT NULL,
    DECIMO_TERC           CHAR(1),           -- 'N': the position earns no 13th salary
    I_CONFIG_FERIAS       INTEGER,           -- vacation configuration of the position
    I_CONFIG_FERIAS_SUBST INTEGER,           -- the same for a substitute in it
    PRIMARY KEY (I_ENTIDADES, I_CARGOS),
    FOREIGN KEY (I_ENTIDADES, I_CARGOS) REFERENCES CARGOS (I_ENTIDADES, I_CARGOS)
);

-- Salary levels of an entity. COEFICIENTE 'S': the class value multiplies the level value.
-- CARGA_HOR: the level's workload (hours a month), by which a payroll that controls it pays
-- the level's value.
CREATE TABLE NIVEIS (
    I_ENTIDADES        INTEGER NOT NULL,
    I_NIVEIS           INTEGER NOT NULL,
    COEFICIENTE        CHAR(1),
    I_PLANOS_SALARIAIS INTEGER,
    CARGA_HOR          REAL CHECK (CARGA_HOR >= 0),
    PRIMARY KEY (I_ENTIDADES, I_NIVEIS)
);

-- Classes and references of a level, in promotion order ORDEM, with their values.
CREATE TABLE CLAS_NIVEIS (
    I_ENTIDADES   INTEGER NOT NULL,
    I_NIVEIS      INTEGER NOT NULL,
    I_CLAS_NIVEIS VARCHAR(9) NOT NULL,
    I_REFERENCIAS VARCHAR(9) NOT NULL,
    ORDEM         INTEGER NOT NULL DEFAULT 0,
    VALOR         REAL,
    PRIMARY KEY (I_ENTIDADES, I_NIVEIS, I_CLAS_NIVEIS, I_REFERENCIAS),
    FOREIGN KEY (I_ENTIDADES, I_NIVEIS) REFERENCES NIVEIS (I_ENTIDADES, I_NIVEIS)
);

-- Employment links. TIPO_VINCULO is a digit (1: employment under the labour code);
-- I_MOTIVOS_RESC the termination reason of a temporary contract of the link.
CREATE TABLE VINCULOS (
    I_VINCULOS               INTEGER NOT NULL PRIMARY KEY,
    CATEGORIA_SEFIP          INTEGER NOT NULL,
    TIPO_VINCULO             CHAR(1) NOT NULL CHECK (TIPO_VINCULO GLOB '[0-9]'),
    TIPO_TRANSPORTE          CHAR(1),
    ADIC_FERIAS_DIFERENCIADO REAL NOT NULL DEFAULT 0,  -- a vacation bonus other than one third
    I_MOTIVOS_RESC           INTEGER
);
