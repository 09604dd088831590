-- Compiled formulas, as the host stores them after compiling: the five queue texts of each
-- formula and its dependency lists (blank-separated codes). Runs read them back by the
-- item's code; every text column is read through IFNULL, so each may be NULL.

-- The formula of an event.
CREATE TABLE FORMULAS_CALC (
    I_EVENTOS      INTEGER NOT NULL PRIMARY KEY,
    FILA_TOKENS    TEXT,
    FILA_INTEIROS  TEXT,
    FILA_DECIMAIS  TEXT,
    FILA_ALFANUMS  TEXT,    -- each text constant followed by a TAB, then "#"
    FILA_VARIAVEIS TEXT,
    BASES_COMPOE   TEXT,    -- bases the formula writes
    BASES_USADAS   TEXT,    -- bases it reads
    EVE_USADOS     TEXT     -- events whose values it reads
);

-- The formula of a time-clock occurrence.
CREATE TABLE FORMULAS_OCORR (
    I_OCORRENCIAS_PONTO INTEGER NOT NULL PRIMARY KEY,
    FILA_TOKENS    TEXT,
    FILA_INTEIROS  TEXT,
    FILA_DECIMAIS  TEXT,
    FILA_ALFANUMS  TEXT,
    FILA_VARIAVEIS TEXT,
    OCOR_USADAS    TEXT     -- occurrences whose values it reads
);

-- The formula of a salary-change method.
CREATE TABLE FORMAS_ALT (
    I_FORMAS_ALT   INTEGER NOT NULL PRIMARY KEY,
    FILA_TOKENS    TEXT,
    FILA_INTEIROS  TEXT,
    FILA_DECIMAIS  TEXT,
    FILA_ALFANUMS  TEXT,
    FILA_VARIAVEIS TEXT
);
