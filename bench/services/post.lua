-- wrk script: POST one form body to one path, both taken from the environment
-- (BRIX_PATH, BRIX_BODY), as the program sends its requests.
wrk.method = "POST"
wrk.path = os.getenv("BRIX_PATH")
wrk.body = os.getenv("BRIX_BODY")
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.headers["User-Agent"] = "BrixBenchClient"

-- Any reply other than 200 counts as an error in the summary.
local failures = 0
function response(status, headers, body)
  if status ~= 200 then failures = failures + 1 end
end

function done(summary, latency, requests)
  io.write(string.format("non-200 replies: %d\n", summary.errors.status))
end
