-- Whether the income tax goes by cash regime (the payments of a month taxed together,
-- whatever competence they belong to): one row per competence from which CALCULA_REGIME_CAIXA
-- holds, for the whole database. The row in force at a date is the latest competence not
-- after it; none means 'N'. The table and its columns are this schema's names.
CREATE TABLE PARAMETROS_IRRF_REGIME_CAIXA (
    I_COMPETENCIAS       TEXT NOT NULL PRIMARY KEY CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    CALCULA_REGIME_CAIXA CHAR(1) NOT NULL CHECK (CALCULA_REGIME_CAIXA IN ('S', 'N'))
);
