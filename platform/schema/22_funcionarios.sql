-- The formula variables of the employees and the value history of the salary levels. (The
-- people, employees and their histories are in 30_pessoas_funcionarios.sql and
-- 32_historicos.sql.)

-- Formula variables of an employee: a value of an event for a process type and processing,
-- valid from DT_INICIAL to DT_FINAL. Host filters of a run name it v.
CREATE TABLE VARIAVEIS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    I_EVENTOS        INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_PROCESSAMENTOS INTEGER NOT NULL,
    DT_INICIAL       TEXT NOT NULL CHECK (date(DT_INICIAL) IS DT_INICIAL),
    DT_FINAL         TEXT NOT NULL CHECK (date(DT_FINAL) IS DT_FINAL),
    VLR_VARIAVEL     REAL NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC, I_PROCESSAMENTOS, DT_INICIAL),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);

-- Value history of a salary level of an entity, answered by DBF_GETVALORNIVEL. The value
-- column is not named by the library's statements: VALOR, as in the level classes. CARGA_HOR:
-- the version's workload (NULL or 0: the level's).
CREATE TABLE HIST_NIVEIS (
    I_ENTIDADES   INTEGER NOT NULL,
    I_NIVEIS      INTEGER NOT NULL,
    DT_ALTERACOES TEXT NOT NULL CHECK (strftime('%Y-%m-%d %H:%M:%f', DT_ALTERACOES) IS DT_ALTERACOES),
    VALOR         NUMERIC(12,2) NOT NULL,
    CARGA_HOR     REAL CHECK (CARGA_HOR >= 0),
    PRIMARY KEY (I_ENTIDADES, I_NIVEIS, DT_ALTERACOES)
);
