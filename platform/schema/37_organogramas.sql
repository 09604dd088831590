-- The levels of an organogram configuration: a code of the organogram (I_ORGANOGRAMAS of the
-- employment history) is read level by level, NUM_DIGITOS characters each, level 1 first.
CREATE TABLE NIVEIS_ORGAN (
    I_CONFIG_ORGAN INTEGER NOT NULL,
    I_NIVEIS_ORGAN INTEGER NOT NULL CHECK (I_NIVEIS_ORGAN > 0),
    NUM_DIGITOS    INTEGER CHECK (NUM_DIGITOS >= 0),
    PRIMARY KEY (I_CONFIG_ORGAN, I_NIVEIS_ORGAN)
);
