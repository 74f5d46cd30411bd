-- Question bank schema. Every flag and state column is text: "1" or empty.
CREATE TABLE sbsti (
  id    INTEGER PRIMARY KEY,  -- order of questions everywhere
  th    TEXT,                 -- question number: chapter * 100 + index
  ti    TEXT,                 -- task text
  list  TEXT,                 -- practice chapter (sbslist.list)
  gdks  TEXT,                 -- fixed mock exam 1..10 containing the question
  xz    TEXT,                 -- in the current run
  xzti  TEXT,                 -- ticked when practice last started
  fw    TEXT,                 -- opened in the current mock exam
  ks    TEXT,                 -- solved in the current mock exam
  bs    TEXT,                 -- "(已标识)" when marked in the exam
  zt    TEXT,                 -- "已完成" when completed in practice
  dycs  TEXT,
  dqwz  TEXT,                 -- run mode for question programs: "0" practice, "2" exam
  jc    TEXT                  -- window id of the running question program
);
CREATE INDEX sbsti_th ON sbsti(th);
CREATE INDEX sbsti_list ON sbsti(list);

CREATE TABLE sbslist (id INTEGER PRIMARY KEY, list TEXT);
CREATE TABLE mnkc    (id INTEGER PRIMARY KEY, list TEXT, wy TEXT);
CREATE TABLE kszn    (id INTEGER PRIMARY KEY, list TEXT, wy TEXT);
CREATE TABLE xxjh    (id INTEGER PRIMARY KEY, list TEXT, wy TEXT);
CREATE TABLE wlkt    (id INTEGER PRIMARY KEY, list TEXT, wy TEXT);
CREATE TABLE wlktsp  (id INTEGER PRIMARY KEY, wlkt TEXT, list TEXT, spname TEXT);

-- One-row tables: the first write inserts the row.
CREATE TABLE rq  (rq TEXT);                -- days left before the exam, as text
CREATE TABLE ksrq (ksrq TEXT);             -- the confirmed exam date, yyyy-mm-dd
CREATE TABLE srf (srf TEXT);
CREATE TABLE jl  (jl INTEGER, jl1 INTEGER);
CREATE TABLE jl1 (jl INTEGER, jl1 INTEGER);

-- Exam history: one row per finished mock exam (handed in or ended by the
-- clock). kssj date and time (ISO), sjmc the paper's catalogue line, tms its
-- questions, zqs solved, df score, ysfz minutes used, sjwt "1" when the clock
-- ended it, jg every question of the paper in order as th:R (solved),
-- th:W (opened, not solved) or th:N (never opened), comma-separated.
CREATE TABLE ksjl (id INTEGER PRIMARY KEY, kssj TEXT, sjmc TEXT, tms INTEGER, zqs INTEGER, df REAL, ysfz INTEGER, sjwt TEXT, jg TEXT);
