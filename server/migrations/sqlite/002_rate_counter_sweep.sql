-- Expired rate-limit counts are swept by their minute, from any address.
CREATE INDEX rate_counters_window ON rate_counters (window_start);
