-- Absences registered one by one (as opposed to the leaves of AFASTAMENTOS) with their
-- reasons, the unit of an event, the employees' characteristics (additional data) and the
-- configuration of a judicial pension: what the absence, vacation-discount, additional-data
-- and pension-share built-ins read.

-- The judicial-pension configuration a beneficiary's share follows (GERAPENSJUD's second
-- argument); NULL for a beneficiary of no configuration.
ALTER TABLE BENEFICIARIOS ADD COLUMN CONFIG INTEGER;

-- The unit of an event's informed value: 'H' hours, 'D' days, 'A' as the payroll's unit;
-- NULL for a value that is neither.
ALTER TABLE EVENTOS ADD COLUMN UNIDADE CHAR(1);

-- A reason of absence; JUSTIFICADA 'S' a justified absence.
CREATE TABLE MOTIVOS_FALTAS (
    I_MOTIVOS_FALTAS INTEGER NOT NULL PRIMARY KEY,
    NOME             VARCHAR(50) NOT NULL,
    JUSTIFICADA      CHAR(1) NOT NULL CHECK (JUSTIFICADA IN ('S', 'N'))
);

-- QTD_DIAS days (a fraction for part of a day) of absence of the employee on DT_FALTA, for a
-- reason; PAGA 'S' a paid absence; DESC_FERIAS and DESC_13 'S': it counts against the
-- vacation right and the 13th-salary months.
CREATE TABLE FALTAS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    DT_FALTA         TEXT NOT NULL CHECK (date(DT_FALTA) IS DT_FALTA),
    I_MOTIVOS_FALTAS INTEGER NOT NULL REFERENCES MOTIVOS_FALTAS (I_MOTIVOS_FALTAS),
    QTD_DIAS         REAL NOT NULL CHECK (QTD_DIAS > 0),
    PAGA             CHAR(1) NOT NULL DEFAULT 'N' CHECK (PAGA IN ('S', 'N')),
    DESC_FERIAS      CHAR(1) NOT NULL DEFAULT 'S' CHECK (DESC_FERIAS IN ('S', 'N')),
    DESC_13          CHAR(1) NOT NULL DEFAULT 'S' CHECK (DESC_13 IN ('S', 'N')),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_FALTA, I_MOTIVOS_FALTAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);

-- A characteristic and its data type: 1 and 6 characters, 2 integer, 3 decimal, 4 date,
-- 5 time, 7 and 8 long text.
CREATE TABLE CARACTERISTICAS (
    I_CARACTERISTICAS INTEGER NOT NULL PRIMARY KEY,
    TIPO_DADO         INTEGER NOT NULL CHECK (TIPO_DADO BETWEEN 1 AND 8)
);

-- The value of a characteristic of an employee, in the column of its data type.
CREATE TABLE FUNCIONARIOS_PROP_ADIC (
    I_ENTIDADES       INTEGER NOT NULL,
    I_FUNCIONARIOS    INTEGER NOT NULL,
    I_CARACTERISTICAS INTEGER NOT NULL REFERENCES CARACTERISTICAS (I_CARACTERISTICAS),
    VALOR_CARACTER    VARCHAR(250),
    VALOR_NUMERICO    INTEGER,
    VALOR_DECIMAL     REAL,
    VALOR_DATA        TEXT CHECK (date(VALOR_DATA) IS VALOR_DATA),
    VALOR_HORA        TEXT,
    VALOR_TEXTO       TEXT,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_CARACTERISTICAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);

-- The value of a characteristic of an employment history row.
CREATE TABLE HIST_FUNCIONARIOS_PROP_ADIC (
    I_ENTIDADES       INTEGER NOT NULL,
    I_FUNCIONARIOS    INTEGER NOT NULL,
    DT_ALTERACOES     TEXT NOT NULL,
    I_CARACTERISTICAS INTEGER NOT NULL REFERENCES CARACTERISTICAS (I_CARACTERISTICAS),
    VALOR_CARACTER    VARCHAR(250),
    VALOR_NUMERICO    INTEGER,
    VALOR_DECIMAL     REAL,
    VALOR_DATA        TEXT CHECK (date(VALOR_DATA) IS VALOR_DATA),
    VALOR_HORA        TEXT,
    VALOR_TEXTO       TEXT,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, I_CARACTERISTICAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES)
        REFERENCES HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES)
);
