-- World tournament: every result sent, ranked by score, an earlier result first among equals.
CREATE TABLE topten_results (
  id BIGSERIAL PRIMARY KEY,
  gid BIGINT NOT NULL,
  score BIGINT NOT NULL,
  nick TEXT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  sex TEXT NOT NULL,
  r08 TEXT NOT NULL,
  r09 TEXT NOT NULL,
  r10 TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX topten_results_rank ON topten_results (gid, score DESC, id);

-- World statistics, one row of counters per game number.
CREATE TABLE stats (
  gid BIGINT PRIMARY KEY,
  stat1 BIGINT NOT NULL DEFAULT 0,
  stat2 BIGINT NOT NULL DEFAULT 0,
  stat3 BIGINT NOT NULL DEFAULT 0,
  stat4 TEXT NOT NULL DEFAULT '',
  x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,
  x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,
  x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,
  x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,
  staty BIGINT NOT NULL DEFAULT 0,
  statz TEXT NOT NULL DEFAULT ''
);

-- Club members. nick_key is the nick in lower case: nicks are unique ignoring letter case.
CREATE TABLE members (
  id BIGSERIAL PRIMARY KEY,
  nick TEXT NOT NULL,
  nick_key TEXT NOT NULL UNIQUE,
  pw_hash TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  email TEXT NOT NULL,
  dater TEXT NOT NULL,
  r01 TEXT NOT NULL,
  r02 TEXT NOT NULL,
  r03 TEXT NOT NULL,
  balance BIGINT NOT NULL DEFAULT 0 CHECK (balance >= 0 AND balance <= 2147483647),
  r05 BIGINT NOT NULL DEFAULT 0,
  r06 BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL,
  name1 TEXT NOT NULL DEFAULT '', name2 TEXT NOT NULL DEFAULT '', about TEXT NOT NULL DEFAULT '',
  telephone TEXT NOT NULL DEFAULT '', emailo TEXT NOT NULL DEFAULT '',
  website TEXT NOT NULL DEFAULT '', skype TEXT NOT NULL DEFAULT '', ok TEXT NOT NULL DEFAULT '',
  vk TEXT NOT NULL DEFAULT '', telegram TEXT NOT NULL DEFAULT '',
  facebook TEXT NOT NULL DEFAULT '', twitter TEXT NOT NULL DEFAULT '',
  instagramm TEXT NOT NULL DEFAULT '', youtube TEXT NOT NULL DEFAULT ''
);

-- A member's results in one game, keyed by the game's field prefix.
CREATE TABLE game_results (
  member_id BIGINT NOT NULL REFERENCES members (id) ON DELETE CASCADE,
  prefix TEXT NOT NULL,
  kon BIGINT NOT NULL,
  best BIGINT NOT NULL,
  rating DOUBLE PRECISION NOT NULL,
  r1 BIGINT NOT NULL,
  r2 TEXT NOT NULL,
  PRIMARY KEY (member_id, prefix)
);
CREATE INDEX game_results_rank ON game_results (prefix, rating DESC);

-- Sign-in sessions; only a hash of the cookie's token is kept.
CREATE TABLE sessions (
  id BIGSERIAL PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  member_id BIGINT NOT NULL REFERENCES members (id) ON DELETE CASCADE,
  expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_expiry ON sessions (expires_at);

-- Prizes earned by tournament results sent within a session; each is paid once.
CREATE TABLE prizes (
  id BIGSERIAL PRIMARY KEY,
  session_id BIGINT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
  result_id BIGINT NOT NULL UNIQUE REFERENCES topten_results (id) ON DELETE CASCADE,
  amount BIGINT NOT NULL,
  paid BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX prizes_session ON prizes (session_id, amount, paid);

-- Transfers already debited, waiting for the program's own debit request to acknowledge them.
CREATE TABLE pending_debits (
  id BIGSERIAL PRIMARY KEY,
  session_id BIGINT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
  amount BIGINT NOT NULL,
  used BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX pending_debits_session ON pending_debits (session_id, amount, used);

-- Request counts per client address, kind and minute.
CREATE TABLE rate_counters (
  addr TEXT NOT NULL,
  kind TEXT NOT NULL,
  window_start BIGINT NOT NULL,
  hits BIGINT NOT NULL,
  PRIMARY KEY (addr, kind, window_start)
);
