-- The workload of a salary level (CARGA_HOR, hours a month), of the level and of each of its
-- versions: the salary of a level paid by its workload is its value per those hours.
ALTER TABLE NIVEIS ADD COLUMN CARGA_HOR REAL CHECK (CARGA_HOR >= 0);
ALTER TABLE HIST_NIVEIS ADD COLUMN CARGA_HOR REAL CHECK (CARGA_HOR >= 0);
