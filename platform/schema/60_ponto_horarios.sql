-- The time clock's schedules: the schedules of an entity with their expected marks, the work
-- periods (the weekly rest they pay) and the apuration periods of the entity.
--
-- Quantities of time kept as integers (JORNADA_DIARIA, MEIA_JORNADA, the tolerances) are
-- minutes: DBF_FORMATINTHORA writes them as 'HH:MM', DBF_CONVERTTIMETONUMBER reads that as
-- decimal hours.

-- A schedule of a day. CLASSIFICACAO: 'N' a working day; any other a day off (a weekly rest,
-- a compensated day). TIPO: the kind of schedule ('F' fixed when NULL), read by the formulas.
-- TOLERANCIA_EXTRA and TOLERANCIA_FALTA, the daily tolerances registered for the schedule
-- (minutes; NULL: the payroll parameters' tolerance holds), are this schema's names.
CREATE TABLE HORARIOS_PONTO (
    I_ENTIDADES      INTEGER NOT NULL,
    I_HORARIOS_PONTO INTEGER NOT NULL,
    CLASSIFICACAO    CHAR(1),
    TIPO             CHAR(1),
    JORNADA_DIARIA   INTEGER CHECK (JORNADA_DIARIA >= 0),
    MEIA_JORNADA     INTEGER CHECK (MEIA_JORNADA >= 0),
    TOLERANCIA_EXTRA INTEGER CHECK (TOLERANCIA_EXTRA >= 0),
    TOLERANCIA_FALTA INTEGER CHECK (TOLERANCIA_FALTA >= 0),
    PRIMARY KEY (I_ENTIDADES, I_HORARIOS_PONTO)
);

-- The expected marks of a schedule in their order: an entry, its exit, the next entry...; a
-- mark earlier than the one before it falls on the next day.
CREATE TABLE MARCACOES_HORARIOS (
    I_ENTIDADES      INTEGER NOT NULL,
    I_HORARIOS_PONTO INTEGER NOT NULL,
    I_SEQUENCIAL     INTEGER NOT NULL CHECK (I_SEQUENCIAL > 0),
    HORA_MARCACAO    TEXT NOT NULL CHECK (strftime('%H:%M:%f', HORA_MARCACAO) IS HORA_MARCACAO),
    PRIMARY KEY (I_ENTIDADES, I_HORARIOS_PONTO, I_SEQUENCIAL),
    FOREIGN KEY (I_ENTIDADES, I_HORARIOS_PONTO) REFERENCES HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO)
);

-- A work period of a team; HORAS_DSR, the hours of the weekly rest it pays (a time).
CREATE TABLE PERIODOS_TRAB (
    I_ENTIDADES     INTEGER NOT NULL,
    I_PERIODOS_TRAB INTEGER NOT NULL,
    HORAS_DSR       TEXT CHECK (strftime('%H:%M:%f', HORAS_DSR) IS HORAS_DSR),
    PRIMARY KEY (I_ENTIDADES, I_PERIODOS_TRAB)
);

-- The apuration periods of an entity, from DT_PERIODO_INI to DT_PERIODO_FIN.
CREATE TABLE PERIODOS_APUR (
    I_ENTIDADES    INTEGER NOT NULL,
    DT_PERIODO_INI TEXT NOT NULL CHECK (date(DT_PERIODO_INI) IS DT_PERIODO_INI),
    DT_PERIODO_FIN TEXT NOT NULL CHECK (date(DT_PERIODO_FIN) IS DT_PERIODO_FIN),
    PRIMARY KEY (I_ENTIDADES, DT_PERIODO_INI),
    CHECK (DT_PERIODO_FIN >= DT_PERIODO_INI)
);
