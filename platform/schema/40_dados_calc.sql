-- The calculation header of an employee in a processing: one row per entity, process type,
-- competence (its first day), processing and employee, with the employee's totals. Every
-- other result row of the employee in the processing hangs on it: deleting the header
-- removes them (49_cascata_dados_calc.sql). DT_FECHAMENTO set: the calculation is closed and
-- no run calculates the employee again in that processing.
--
-- I_PROCESSAMENTOS_LOTES: the batch of a monthly payroll (process type 11), NULL for the
-- other types. It is not part of the key: the dependent rows carry no batch.
-- PROVISIONADO: NULL when the competence lies before the entity's provisions start; 'N'
-- when written by a calculation; the provisions set their own marks.
-- ORDEM_CALCULO: the employee's calculation order as the employee selection gave it.

CREATE TABLE DADOS_CALC (
    I_ENTIDADES            INTEGER NOT NULL,
    I_TIPOS_PROC           INTEGER NOT NULL,
    I_COMPETENCIAS         TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS       INTEGER NOT NULL,
    I_FUNCIONARIOS         INTEGER NOT NULL,
    VLR_PROVENTOS          REAL NOT NULL DEFAULT 0,
    VLR_DESCONTOS          REAL NOT NULL DEFAULT 0,
    DT_PAGTO               TEXT CHECK (date(DT_PAGTO) IS DT_PAGTO),
    I_PROCESSAMENTOS_LOTES INTEGER,
    PROVISIONADO           CHAR(1),
    ORDEM_CALCULO          INTEGER NOT NULL DEFAULT 0,
    DT_FECHAMENTO          TEXT CHECK (date(DT_FECHAMENTO) IS DT_FECHAMENTO),
    PRIMARY KEY (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS)
);
-- The calculations of one employee.
CREATE INDEX DADOS_CALC_FUNCIONARIO
    ON DADOS_CALC (I_ENTIDADES, I_FUNCIONARIOS, I_TIPOS_PROC, I_COMPETENCIAS);
