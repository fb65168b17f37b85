#!/usr/bin/env bash
# A throwaway PostgreSQL server of Debian's for the host's tests and benchmarks, on a free loopback port.
#   postgres.sh start DIR     makes a cluster in DIR (new or kept) and prints its URL
#   postgres.sh restart DIR   stops it quickly and starts it again on the same port
#   postgres.sh stop DIR
# PostgreSQL refuses to run as root, so root runs it as nobody.
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
command=$1
dir=$2

as_owner() {
    if ((EUID == 0)); then
        runuser -u nobody -- "$@"
    else
        "$@"
    fi
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
    if [[ ! -f $dir/data/PG_VERSION ]]; then
        mkdir -p "$dir"
        ((EUID != 0)) || chown nobody "$dir"
        as_owner "$bin/initdb" -D "$dir/data" -U wallkeep -E UTF8 --locale=C.UTF-8 --auth=trust >"$dir/initdb.log"
        free_port >"$dir/port"
    fi
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -w -s \
        -o "-p $(<"$dir/port") -k $dir/data -c listen_addresses=127.0.0.1 -c max_connections=300" start
    echo "postgresql://wallkeep@127.0.0.1:$(<"$dir/port")/postgres"
}

case $command in
    start) start ;;
    restart)
        as_owner "$bin/pg_ctl" -D "$dir/data" -w -s -m fast stop
        start
        ;;
    stop) as_owner "$bin/pg_ctl" -D "$dir/data" -w -s -m fast stop ;;
    *) exit 2 ;;
esac
