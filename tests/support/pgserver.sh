#!/usr/bin/env bash
# The tests' private PostgreSQL server: a cluster made by initdb in a folder of its own, listening only on a
# Unix socket in that folder (no TCP port, no system service), stopped and removed at the end.
#   pgserver.sh start FOLDER     (PGSERVER_FSYNC=on keeps the server's syncs, for timings)
#   pgserver.sh stop FOLDER
# initdb refuses to run as root: then the cluster belongs to the unprivileged `postgres` user.
set -euo pipefail
action=$1
folder=$2
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ ! -x "$bindir/initdb" ]; then
  echo "PostgreSQL's server programs are missing (Debian package postgresql): run scripts/setup.sh" >&2
  exit 1
fi
as_owner=()
[ "$(id -u)" -eq 0 ] && as_owner=(runuser -u postgres --)

stop_server() {
  if [ -f "$folder/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -m "$1" -w stop >/dev/null 2>&1 || true
  fi
}

case $action in
start)
  stop_server immediate # a run that was killed before its clean-up
  rm -rf "$folder"
  mkdir -p "$folder"
  [ ${#as_owner[@]} -gt 0 ] && chown postgres: "$folder"
  if ! "${as_owner[@]}" "$bindir/initdb" -D "$folder/data" -U brisella_test --auth=trust -E UTF8 \
      --locale=C.UTF-8 >"$folder/initdb.log" 2>&1; then
    cat "$folder/initdb.log" >&2
    exit 1
  fi
  if ! "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=${PGSERVER_FSYNC:-off} -c shared_buffers=${PGSERVER_SHARED_BUFFERS:-128MB} -c max_connections=200" \
      start >/dev/null; then
    cat "$folder/server.log" >&2
    exit 1
  fi
  echo "PostgreSQL server for the tests: host=$folder user=brisella_test"
  ;;
stop)
  stop_server fast
  rm -rf "$folder"
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
