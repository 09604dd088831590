-- The legal tables of brackets (social security, income tax, family allowance and the
-- like): one kind of table per TIPOS_TABS row, and its brackets in each validity span of
-- TABELAS (20_parametros.sql) as CLASSES_TABS rows, taken in the order of I_CLASSES_TABS.
-- A bracket holds three values; what each means is the kind's (for example the upper limit
-- of the bracket, its rate and the amount to deduct). No entity: the tables are shared.

CREATE TABLE TIPOS_TABS (
    I_TIPOS_TABS       INTEGER NOT NULL PRIMARY KEY,
    CLASSIF_TIPOS_TABS INTEGER NOT NULL
);

CREATE TABLE CLASSES_TABS (
    I_TIPOS_TABS   INTEGER NOT NULL REFERENCES TIPOS_TABS (I_TIPOS_TABS),
    I_TABELAS      INTEGER NOT NULL REFERENCES TABELAS (I_TABELAS),
    I_CLASSES_TABS INTEGER NOT NULL,
    VLR_CAMPO1     REAL NOT NULL,
    VLR_CAMPO2     REAL NOT NULL,
    VLR_CAMPO3     REAL NOT NULL,
    PRIMARY KEY (I_TIPOS_TABS, I_TABELAS, I_CLASSES_TABS)
);
-- The brackets of a span, for the removal of a span.
CREATE INDEX CLASSES_TABS_TABELA ON CLASSES_TABS (I_TABELAS);
