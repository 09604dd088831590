-- The calculation bases (1 to 300). The bases writer copies PROVISAO into every base row it
-- writes; its meaning belongs to the provisions. A base without a row here is written with a
-- NULL PROVISAO.

CREATE TABLE TIPOS_BASES (
    I_TIPOS_BASES INTEGER NOT NULL PRIMARY KEY CHECK (I_TIPOS_BASES BETWEEN 1 AND 300),
    PROVISAO      CHAR(1)
);
