-- What the application's other modules keep and payroll formulas read: the bases declared by
-- a person's other employers, the hour-compensation bank, travel allowances and courses taken.
-- (The service tax a salary deducts is in the salary history, 32_historicos.sql.)

-- The bases a person's other employer (I_PESSOAS_JURIDICAS) declared for a competence and
-- process type, by kind of base (TIPO_BASE: 1 social security, 2 income tax, as the formulas
-- number them): VLR_BASE the base, VLR_DESCONTO what that employer withheld on it. The table
-- and its value columns are this schema's names; DBF_GETBASESOUTREMPR answers their sums.
CREATE TABLE BASES_OUTRAS_EMPRESAS (
    I_PESSOAS           INTEGER NOT NULL REFERENCES PESSOAS (I_PESSOAS),
    I_COMPETENCIAS      TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PESSOAS_JURIDICAS INTEGER NOT NULL,
    I_TIPOS_PROC        INTEGER NOT NULL,
    TIPO_BASE           INTEGER NOT NULL,
    VLR_BASE            REAL NOT NULL DEFAULT 0,
    VLR_DESCONTO        REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (I_PESSOAS, I_COMPETENCIAS, I_PESSOAS_JURIDICAS, I_TIPOS_PROC, TIPO_BASE)
);

-- The hour-compensation bank of an employee: QTD_HORAS decimal hours credited on
-- DT_LANCAMENTO (TIPO 'C': overtime kept to be taken as time off, at the overtime percentage
-- PERC_HORA_EXTRA when it has one) or debited ('D': hours missed, to be made up). An entry a
-- payroll paid off or discounted carries that payroll's competence COMP_ABONO. The table and
-- its columns are this schema's names; DBF_GETSALDOCOMPENSACAO and DBF_GETABONOCOMPENSACAO
-- answer from it.
CREATE TABLE BANCO_HORAS (
    I_ENTIDADES     INTEGER NOT NULL,
    I_FUNCIONARIOS  INTEGER NOT NULL,
    I_BANCO_HORAS   INTEGER NOT NULL,
    DT_LANCAMENTO   TEXT NOT NULL CHECK (date(DT_LANCAMENTO) IS DT_LANCAMENTO),
    TIPO            CHAR(1) NOT NULL CHECK (TIPO IN ('C', 'D')),
    QTD_HORAS       REAL NOT NULL CHECK (QTD_HORAS > 0),
    PERC_HORA_EXTRA INTEGER CHECK (PERC_HORA_EXTRA > 0),
    COMP_ABONO      TEXT CHECK (date(COMP_ABONO) IS COMP_ABONO),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_BANCO_HORAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);
CREATE INDEX BANCO_HORAS_LANCAMENTO ON BANCO_HORAS (I_ENTIDADES, I_FUNCIONARIOS, DT_LANCAMENTO);

-- Travel allowances granted to an employee on DT_CONCESSAO (a timestamp), and their items:
-- NUM_DIARIAS allowances of type I_TIPOS_DIARIAS at VLR_DIARIA each. I_DIARIAS and
-- I_ITENS_DIARIAS number them (this schema's names).
CREATE TABLE DIARIAS (
    I_ENTIDADES    INTEGER NOT NULL,
    I_FUNCIONARIOS INTEGER NOT NULL,
    I_DIARIAS      INTEGER NOT NULL,
    DT_CONCESSAO   TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_CONCESSAO) IS DT_CONCESSAO),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_DIARIAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);
CREATE INDEX DIARIAS_CONCESSAO ON DIARIAS (I_ENTIDADES, I_FUNCIONARIOS, DT_CONCESSAO);

CREATE TABLE ITENS_DIARIAS (
    I_ENTIDADES     INTEGER NOT NULL,
    I_FUNCIONARIOS  INTEGER NOT NULL,
    I_DIARIAS       INTEGER NOT NULL,
    I_ITENS_DIARIAS INTEGER NOT NULL,
    I_TIPOS_DIARIAS INTEGER NOT NULL,
    NUM_DIARIAS     REAL NOT NULL DEFAULT 0,
    VLR_DIARIA      REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_DIARIAS, I_ITENS_DIARIAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_DIARIAS)
        REFERENCES DIARIAS (I_ENTIDADES, I_FUNCIONARIOS, I_DIARIAS) ON DELETE CASCADE
);

-- Courses: their workload CARGA_HORARIA (hours) and whether they are improvement courses
-- (APERFEICOAMENTO 'S'); the courses an entity planned, with the workload it planned; and the
-- courses a person took from DT_INICIAL to DT_FINAL, at an institution I_INSTITUICOES or, when
-- there is none, as the entity's planned course I_PLANEJ_CURSOS. I_CURSOS numbers the courses
-- (this schema's name).
CREATE TABLE CURSOS (
    I_CURSOS        INTEGER NOT NULL PRIMARY KEY,
    CARGA_HORARIA   REAL NOT NULL DEFAULT 0,
    APERFEICOAMENTO CHAR(1) NOT NULL DEFAULT 'N' CHECK (APERFEICOAMENTO IN ('S', 'N'))
);

CREATE TABLE PLANEJ_CURSOS (
    I_ENTIDADES     INTEGER NOT NULL,
    I_PLANEJ_CURSOS INTEGER NOT NULL,
    CARGA_HORARIA   REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (I_ENTIDADES, I_PLANEJ_CURSOS)
);

CREATE TABLE CURSOS_PESSOAS (
    I_ENTIDADES     INTEGER NOT NULL,
    I_PESSOAS       INTEGER NOT NULL REFERENCES PESSOAS (I_PESSOAS),
    I_CURSOS        INTEGER NOT NULL REFERENCES CURSOS (I_CURSOS),
    DT_INICIAL      TEXT NOT NULL CHECK (date(DT_INICIAL) IS DT_INICIAL),
    DT_FINAL        TEXT NOT NULL CHECK (date(DT_FINAL) IS DT_FINAL),
    I_INSTITUICOES  INTEGER,
    I_PLANEJ_CURSOS INTEGER,
    PRIMARY KEY (I_PESSOAS, I_CURSOS, DT_INICIAL),
    FOREIGN KEY (I_ENTIDADES, I_PLANEJ_CURSOS) REFERENCES PLANEJ_CURSOS (I_ENTIDADES, I_PLANEJ_CURSOS),
    CHECK (DT_FINAL >= DT_INICIAL)
);
