-- The header of a processing (one per entity, process type, competence and processing
-- number) with its payment date and the previous-payment data the host passes; and the GFIP
-- modality markers of the employees' calculations.

-- DT_PAGTO NULL (or 1900-01-01): the processing was created without a payment date, which
-- the first calculation of it sets. The previous-payment columns are NULL when the run had no
-- previous payment.
CREATE TABLE PROCESSAMENTOS (
    I_ENTIDADES              INTEGER NOT NULL,
    I_TIPOS_PROC             INTEGER NOT NULL,
    I_COMPETENCIAS           TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS         INTEGER NOT NULL,
    DT_PAGTO                 TEXT CHECK (date(DT_PAGTO) IS DT_PAGTO),
    SIMULADO                 CHAR(1) NOT NULL DEFAULT 'N' CHECK (SIMULADO IN ('S', 'N')),
    PAGAMENTO_ANTERIOR       CHAR(1) NOT NULL DEFAULT 'N',
    TIPO_PAGTO_ANTERIOR      CHAR(1),
    DESCRICAO_PAGTO_ANTERIOR VARCHAR(255) CHECK (length(DESCRICAO_PAGTO_ANTERIOR) <= 255),
    NATUREZA_PAGTO_ANTERIOR  CHAR(1),
    DT_EFEITO_LEGAL          TEXT CHECK (date(DT_EFEITO_LEGAL) IS DT_EFEITO_LEGAL),
    DT_ASSINATURA            TEXT CHECK (date(DT_ASSINATURA) IS DT_ASSINATURA),
    CPT_DEVIDA               TEXT CHECK (date(CPT_DEVIDA) IS CPT_DEVIDA),
    PRIMARY KEY (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS)
);

-- An employee's calculation marked for the GFIP (the social-security and FGTS return); it
-- goes with its calculation header.
CREATE TABLE MODALIDADES_GFIP (
    I_ENTIDADES      INTEGER NOT NULL,
    I_TIPOS_PROC     INTEGER NOT NULL,
    I_COMPETENCIAS   TEXT NOT NULL CHECK (date(I_COMPETENCIAS) IS I_COMPETENCIAS),
    I_PROCESSAMENTOS INTEGER NOT NULL,
    I_FUNCIONARIOS   INTEGER NOT NULL,
    PRIMARY KEY (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS)
);
