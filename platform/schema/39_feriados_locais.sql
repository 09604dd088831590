-- The holiday calendar, and the workplaces an employee was moved through.

-- Holidays of the database's calendar (no entity names them). I_TIPO_FERIADO: 'F' fixed, the
-- same month and day every year (the year written is any one); 'M' movable, that date only
-- (Carnival, Good Friday, Corpus Christi); 'N' optional, counted only where a function asks
-- for optional holidays and never taken away from the working days. PONTO_FACULTATIVO 'S': a
-- day the office may close. DESCRICAO is this schema's.
CREATE TABLE FERIADOS (
    I_FERIADOS        TEXT NOT NULL PRIMARY KEY CHECK (date(I_FERIADOS) IS I_FERIADOS),
    I_TIPO_FERIADO    CHAR(1) NOT NULL DEFAULT 'F' CHECK (I_TIPO_FERIADO IN ('F', 'M', 'N')),
    PONTO_FACULTATIVO CHAR(1) NOT NULL DEFAULT 'N' CHECK (PONTO_FACULTATIVO IN ('S', 'N')),
    DESCRICAO         VARCHAR(60)
);
CREATE INDEX FERIADOS_TIPO ON FERIADOS (I_TIPO_FERIADO, I_FERIADOS);

-- The workplaces (I_LOCAIS_TRAB) an employee worked at, from DT_INICIAL to DT_FINAL (NULL:
-- still there).
CREATE TABLE LOCAIS_MOV (
    I_ENTIDADES    INTEGER NOT NULL,
    I_FUNCIONARIOS INTEGER NOT NULL,
    I_LOCAIS_TRAB  INTEGER NOT NULL,
    DT_INICIAL     TEXT NOT NULL CHECK (date(DT_INICIAL) IS DT_INICIAL),
    DT_FINAL       TEXT CHECK (date(DT_FINAL) IS DT_FINAL),
    PRIMARY KEY (I_ENTIDADES, I_FUNCIONARIOS, I_LOCAIS_TRAB, DT_INICIAL),
    FOREIGN KEY (I_ENTIDADES, I_FUNCIONARIOS) REFERENCES FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS),
    CHECK (DT_FINAL IS NULL OR DT_FINAL >= DT_INICIAL)
);
