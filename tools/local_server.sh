# Sourced by ./play: runs the game with a server of its own on loopback.

# make_certificate FOLDER: cert.pem and key.pem for this machine, unless they are there already.
make_certificate() (
  [[ -s $1/cert.pem && -s $1/key.pem ]] && return
  umask 077
  mkdir -p -- "$1" &&
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 36500 \
      -subj "/CN=Jade Annals local server" -addext "basicConstraints=critical,CA:FALSE" \
      -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
      -keyout "$1/key.pem" -out "$1/cert.pem" 2>/dev/null
)

# start_server PROGRAM FOLDER [OPTION]...: sets $server to its HOST:PORT once it listens. The system
# ends it along with this process, which the game takes over, however the game comes to its end.
start_server() {
  local program=$1 folder=$2 line
  shift 2
  read -r -t 10 line < <(exec setpriv --pdeathsig TERM "$program" --data "$folder" \
    --cert "$folder/cert.pem" --key "$folder/key.pem" "$@" </dev/null) &&
    [[ $line =~ https://([^/]+)/ ]] && server=${BASH_REMATCH[1]}
}

# run_game GAME SERVER [ARGUMENT]...: becomes the game.
run_game() {
  local game=$1 program=$2 data=${XDG_DATA_HOME:-$HOME/.local/share}/jade-annals server at
  shift 2
  local arguments=("$@")
  for ((at = 0; at < $#; ++at)); do
    case ${arguments[at]} in
      --help | --version | --server) exec "$game" "$@" ;;
      --data) data=${arguments[++at]:-} && [[ $data ]] || exec "$game" "$@" ;;
    esac
  done

  # The usual port may be another game's; any free one will do.
  local folder=$data/server
  if make_certificate "$folder" &&
    { start_server "$program" "$folder" || start_server "$program" "$folder" --port 0; }; then
    exec "$game" "$@" --server "$server" --ca "$folder/cert.pem"
  fi
  echo "The local server did not start, so the game runs offline." >&2
  exec "$game" "$@"
}
