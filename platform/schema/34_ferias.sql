-- Vacations: the vacation configurations and the absence types that suspend an acquisition
-- period under them, the acquisition periods of an employee with their suspensions and their
-- ledger of vacation days, the vacations themselves and the processings each vacation was
-- calculated in.

-- A vacation configuration, named by the positions (CARGOS_COMPL). NUM_DIAS_FERIAS days of
-- right for MESES_AQUISICAO months of acquisition, to be granted within MESES_CONCESSAO
-- months. PAGTO_FERIAS_PROP 'P': a collective vacation pays only the proportional right
-- ('I': the whole right); FERIAS_PROP: the flag a collective vacation copies when the
-- acquisition period has not ended before it starts. The three counts are this schema's.
CREATE TABLE CONFIG_FERIAS (
    I_CONFIG_FERIAS   INTEGER NOT NULL PRIMARY KEY,
    NUM_DIAS_FERIAS   INTEGER NOT NULL DEFAULT 30 CHECK (NUM_DIAS_FERIAS >= 0),
    MESES_AQUISICAO   INTEGER NOT NULL DEFAULT 12 CHECK (MESES_AQUISICAO > 0),
    MESES_CONCESSAO   INTEGER NOT NULL DEFAULT 12 CHECK (MESES_CONCESSAO > 0),
    PAGTO_FERIAS_PROP CHAR(1) NOT NULL DEFAULT 'I',
    FERIAS_PROP       CHAR(1) NOT NULL DEFAULT 'N'
);

-- Suspensions of the acquisition period: an absence of type I_TIPOS_AFAST suspends it under
-- every configuration that lists the suspension (CONFIG_FERIAS_SUSP). Names of this schema.
CREATE TABLE SUSP_FERIAS (
    I_SUSP_FERIAS INTEGER NOT NULL PRIMARY KEY,
    I_TIPOS_AFAST INTEGER NOT NULL REFERENCES TIPOS_AFAST (I_TIPOS_AFAST)
);
CREATE INDEX SUSP_FERIAS_TIPO ON SUSP_FERIAS (I_TIPOS_AFAST);

CREATE TABLE CONFIG_FERIAS_SUSP (
    I_CONFIG_FERIAS INTEGER NOT NULL REFERENCES CONFIG_FERIAS (I_CONFIG_FERIAS),
    I_SUSP_FERIAS   INTEGER NOT NULL REFERENCES SUSP_FERIAS (I_SUSP_FERIAS),
    PRIMARY KEY (I_CONFIG_FERIAS, I_SUSP_FERIAS)
);

-- Acquisition periods of an employee, from DT_AQUIS_INI to DT_AQUIS_FIN. PERIODOS_ANT 'S': a
-- period before the system (carried over). NUM_DIAS_DIR: its days of right when they differ
-- from the configuration's. CPT_FECHAPROV: the competence its provisions were closed in.
-- DT_CANCELAMENTO (this schema's name, answered by DBF_GETCANCPER): the day the period was
-- cancelled.
CREATE TABLE PERIODOS (
    I_ENTIDADES     INTEGER NOT NULL,
    I_FUNCIONARIOS  INTEGER NOT NULL,
    I_PERIODOS      INTEGER NOT NULL,
    DT_AQUIS_INI    TEXT NOT NULL CHECK (date(DT_AQUIS_INI) IS DT_AQUIS_INI),
    DT_AQUIS_FIN    TEXT NOT NULL CHECK (date(DT_AQUIS_FIN) IS DT_AQUIS_FIN),
    PERIODOS_ANT    CHAR(1) NOT NULL DEFAULT 'N',
    NUM_DIAS_DIR    INTEGER,
    CPT_FECHAPROV   TEXT CHECK (date(CPT_FECHAPROV) IS CPT_FECHAPROV),
    DT_CANCELAMENTO TEXT CHECK (date(DT_CANCELAMENTO) IS DT_CANCELAMENTO),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS),
    CHECK (DT_AQUIS_FIN >= DT_AQUIS_INI)
);
CREATE INDEX PERIODOS_INICIO ON PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AQUIS_INI);

-- Suspensions of an acquisition period, from DT_INICIAL to DT_FINAL (NULL: not ended).
CREATE TABLE SUSP_PERIODOS (
    I_ENTIDADES    INTEGER NOT NULL,
    I_FUNCIONARIOS INTEGER NOT NULL,
    I_PERIODOS     INTEGER NOT NULL,
    DT_INICIAL     TEXT NOT NULL CHECK (date(DT_INICIAL) IS DT_INICIAL),
    DT_FINAL       TEXT CHECK (date(DT_FINAL) IS DT_FINAL),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_INICIAL),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS)
        REFERENCES PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS) ON DELETE CASCADE,
    CHECK (DT_FINAL IS NULL OR DT_FINAL >= DT_INICIAL)
);

-- The ledger of vacation days of an acquisition period, one entry per movement on its day
-- DT_PERIODO. TIPO: 1 days of right (credit); debits: 2 days enjoyed and paid, 3 days sold
-- (paid, not enjoyed), 4 absences deducted from the right, 5 days enjoyed ahead and not yet
-- paid; 6 the proportional days of a termination (a record, neither credit nor debit). The
-- balance of DBF_GETSALDOFERIAS is the credits minus the debits. I_PERIODOS_FERIAS numbers
-- the entries (this schema's name).
CREATE TABLE PERIODOS_FERIAS (
    I_ENTIDADES       INTEGER NOT NULL,
    I_FUNCIONARIOS    INTEGER NOT NULL,
    I_PERIODOS        INTEGER NOT NULL,
    I_PERIODOS_FERIAS INTEGER NOT NULL,
    TIPO              INTEGER NOT NULL CHECK (TIPO BETWEEN 1 AND 9),
    DT_PERIODO        TEXT NOT NULL CHECK (date(DT_PERIODO) IS DT_PERIODO),
    NUM_DIAS          INTEGER NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, I_PERIODOS_FERIAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS)
        REFERENCES PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS) ON DELETE CASCADE
);

-- A vacation of an acquisition period: enjoyed from DT_GOZO_INI to DT_GOZO_FIN ('1900-01-01'
-- in both when it is not enjoyed), with the host's vacation record as the vacation run
-- stored it. PAGTO_FERIAS holds a digit, PAGTO1_3FERIAS the payment form of the one-third
-- bonus, COLETIVA 'S' for a collective vacation.
CREATE TABLE FERIAS (
    I_ENTIDADES            INTEGER NOT NULL,
    I_FUNCIONARIOS         INTEGER NOT NULL,
    I_FERIAS               INTEGER NOT NULL,
    I_PERIODOS             INTEGER NOT NULL,
    I_FERIAS_PROGR         INTEGER,
    I_ATOS                 INTEGER,
    DT_GOZO_INI            TEXT NOT NULL CHECK (date(DT_GOZO_INI) IS DT_GOZO_INI),
    DT_GOZO_FIN            TEXT NOT NULL CHECK (date(DT_GOZO_FIN) IS DT_GOZO_FIN),
    NUM_DIAS_ABONO         INTEGER NOT NULL DEFAULT 0,
    COMP_ABONO             TEXT CHECK (date(COMP_ABONO) IS COMP_ABONO),
    SALDO_DIAS             INTEGER NOT NULL DEFAULT 0,
    DESC_FALTAS            CHAR(1) NOT NULL DEFAULT 'N',
    NUM_FALTAS             INTEGER NOT NULL DEFAULT 0,
    NUM_DIAS_DESC          INTEGER NOT NULL DEFAULT 0,
    NUM_DIAS_DIR           INTEGER NOT NULL DEFAULT 0,
    DESC_FERIAS            INTEGER NOT NULL DEFAULT 0,
    PAGTO_FERIAS           CHAR(1) NOT NULL DEFAULT '1',
    ADIANT_13SAL           CHAR(1) NOT NULL DEFAULT 'N',
    IRRF_ULTMES_FER        CHAR(1) NOT NULL DEFAULT 'N',
    PAGTO1_3FERIAS         CHAR(1) NOT NULL DEFAULT 'P',
    COLETIVA               CHAR(1) NOT NULL DEFAULT 'N' CHECK (COLETIVA IN ('S', 'N')),
    NUM_DIAS_FERIAS_CONFIG INTEGER NOT NULL DEFAULT 0,
    NUM_FALTAS_APU         INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS)
        REFERENCES PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS),
    CHECK (DT_GOZO_FIN >= DT_GOZO_INI)
);
CREATE INDEX FERIAS_PERIODO ON FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS);
CREATE INDEX FERIAS_GOZO ON FERIAS (I_ENTIDADES, I_FUNCIONARIOS, DT_GOZO_FIN);

-- The processings a vacation was calculated in: one row per vacation month (MES_FERIAS 1 to
-- 6), written before the month's calculation header; deleting that header removes it.
CREATE TABLE FERIAS_PROC (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_FERIAS         INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    MES_FERIAS       INTEGER NOT NULL CHECK (MES_FERIAS BETWEEN 1 AND 6),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS)
        REFERENCES FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS) ON DELETE CASCADE
);
CREATE INDEX FERIAS_PROC_COMPETENCIA
    ON FERIAS_PROC (I_ENTIDADES, I_FUNCIONARIOS, I_TIPOS_PROC, I_COMPETENCIAS);
-- The vacations paid by one calculation.
CREATE INDEX FERIAS_PROC_CALCULO
    ON FERIAS_PROC (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS);
