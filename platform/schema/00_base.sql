-- Infrastructure of the payroll database: the one-row table of constant selects, the error
-- catalogue of the database's own routines and the menu paths that error solutions name.

CREATE TABLE DUMMY (
    DUMMY_COL INTEGER NOT NULL
);
INSERT INTO DUMMY (DUMMY_COL) VALUES (0);
CREATE TRIGGER DUMMY_UMA_LINHA BEFORE INSERT ON DUMMY
BEGIN
    SELECT RAISE(ABORT, 'DUMMY holds exactly one row');
END;

CREATE TABLE ERROS (
    I_OBJETO   VARCHAR(49) NOT NULL,
    I_ERRO     INTEGER NOT NULL,
    TIPO_ERRO  CHAR(1) NOT NULL,          -- 'A' application error, anything else database error
    DESCRICAO  TEXT NOT NULL,
    SOLUCAO    TEXT,
    PRIMARY KEY (I_OBJETO, I_ERRO)
);

-- Not named by the library: the menu path of each action, answered by FG_CAMINHOMENU.
CREATE TABLE CAMINHOS_MENU (
    I_SISTEMAS INTEGER NOT NULL,
    ACAO       VARCHAR(100) NOT NULL,
    CAMINHO    VARCHAR(197) NOT NULL,
    PRIMARY KEY (I_SISTEMAS, ACAO)
);
