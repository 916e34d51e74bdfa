#!/usr/bin/env bash
# A private PostgreSQL for the tests: `pg_fixture.sh start DIR` creates and starts a throwaway
# cluster on a free loopback port and writes its address to DIR/url; `stop DIR` stops it and
# removes it. The cluster lives in a fresh folder under the temporary folder (the build tree may
# sit where the postgres user cannot reach); DIR/cluster names it. PostgreSQL refuses to run as
# root, so root runs it as the postgres user.
set -euo pipefail
action=$1
dir=$2
bin=/usr/lib/postgresql/15/bin
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
stop_cluster() {
  if [ -f "$dir/cluster" ]; then
    local cluster
    cluster=$(cat "$dir/cluster")
    if [ -f "$cluster/data/postmaster.pid" ]; then
      as_owner "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null || true
    fi
    rm -rf "$cluster"
  fi
  rm -rf "$dir"
}
case "$action" in
  start)
    stop_cluster
    mkdir -p "$dir"
    cluster=$(mktemp -d "${TMPDIR:-/tmp}/brix-pg.XXXXXX")
    echo "$cluster" >"$dir/cluster"
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$cluster"; fi
    port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    as_owner "$bin/initdb" -D "$cluster/data" -U postgres --auth=trust -E UTF8 --no-sync \
      >"$dir/initdb.log" 2>&1
    # Throwaway data: durability is traded for speed.
    as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
      start >/dev/null
    as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U postgres brix_test
    echo "postgresql://postgres@127.0.0.1:$port/brix_test" >"$dir/url.tmp"
    mv "$dir/url.tmp" "$dir/url"
    ;;
  stop)
    stop_cluster
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
