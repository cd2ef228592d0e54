#!/bin/bash
# Print pressed on the ascendant report ends up as a job on the default printer: a private CUPS
# scheduler with a PDF printer queue as its default printer receives the job, the document it
# spools holds the whole report, and the queue writes a PDF of as many pages.
#
# The queue is a real one: the cups-pdf printer description, CUPS's own filters, and a backend
# that turns the filtered PostScript into a PDF file with Ghostscript. The backend is the test's
# own because the cups-pdf backend runs only for root, and a normal user's private scheduler may
# not start it. Ghostscript turns the fonts into pictures of letters, so the queue's PDF has no
# readable text; the spooled document the program sent is read instead, and the queue's PDF is
# checked for its pages.
set -u

bin_dir="${ZENTHARI_BINARY_DIR:-$(cd "$(dirname "$0")/../../build/default" && pwd)}"
program="$bin_dir/tests/tst_report_print_default"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

for tool in cupsd lpadmin lpstat pdftotext gs; do
    if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$tool" ]; then
        echo "SKIP: $tool is not installed (packages cups, cups-client, poppler-utils)"
        exit 0
    fi
done
if [ ! -e "$ppd" ]; then
    echo "SKIP: the cups-pdf printer description is not installed (package printer-driver-cups-pdf)"
    exit 0
fi
if [ ! -x "$program" ]; then
    echo "FAIL: $program has not been built"
    exit 1
fi
PATH="$PATH:/usr/sbin"

work=$(mktemp -d /tmp/zenthari-cups.XXXXXX)
chmod 0755 "$work"
cupsd_pid=""
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*"
    for log in "$work"/log/error_log; do
        [ -f "$log" ] && { echo "--- $log"; tail -n 40 "$log"; }
    done
    exit 1
}

mkdir -p "$work"/{conf,spool,cache,state,tmp,log,home,bin/backend,out}
chmod 0755 "$work"/{conf,spool,cache,state,log,home,bin,bin/backend}
# A scheduler started by root runs the backend as the user lp, which must be able to write here.
chmod 1777 "$work/tmp" "$work/out"

# The scheduler's programs are the system's, but for the backends: only the test's own.
for part in /usr/lib/cups/*; do
    [ "${part##*/}" = backend ] || ln -s "$part" "$work/bin/${part##*/}"
done
cat >"$work/bin/backend/zenthari-pdf" <<'BACKEND'
#!/bin/sh
# zenthari-pdf:/FOLDER writes each job as a PDF file into FOLDER.
# Called without arguments, it names the device it serves, as every CUPS backend does.
if [ $# -eq 0 ]; then
    echo 'file zenthari-pdf "Unknown" "PDF files in a folder"'
    exit 0
fi
[ $# -ge 5 ] || { echo "ERROR: usage: zenthari-pdf job user title copies options [file]" >&2; exit 1; }
folder=${DEVICE_URI#zenthari-pdf:}
input=${6:--}
exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$folder/job-$1.pdf" "$input"
BACKEND
chmod 0755 "$work/bin/backend/zenthari-pdf"
socket="$work/cups.sock"
port=$((20000 + RANDOM % 20000))

cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
Listen 127.0.0.1:$port
LogLevel info
WebInterface No
PreserveJobFiles Yes
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
Printcap $work/printcap
ServerBin $work/bin
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!

export CUPS_SERVER="$socket"
for _ in $(seq 1 100); do
    [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start"
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || fail "cupsd does not answer on $socket"

queue=ZenthariPDF
lpadmin -p "$queue" -E -v "zenthari-pdf:$work/out" -P "$ppd" || fail "could not add the PDF queue"
lpadmin -d "$queue" || fail "could not make $queue the default printer"
[ "$(lpstat -d)" = "system default destination: $queue" ] || fail "default is $(lpstat -d)"


HOME="$work/home" ZENTHARI_E2E_PRINT=1 ZENTHARI_E2E_QUEUE="$queue" QT_QPA_PLATFORM=offscreen \
    timeout 120 "$program" || fail "the print test program failed"

pdf=""
for _ in $(seq 1 120); do
    pdf=$(find "$work/out" -maxdepth 1 -name '*.pdf' 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.5
done
[ -n "$pdf" ] || fail "no PDF arrived from the queue within 60 s (jobs: $(lpstat -W all -o 2>&1))"

# Wait until the backend has finished writing it.
pages=""
for _ in $(seq 1 40); do
    pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
    [ -n "$pages" ] && break
    sleep 0.5
done
rm -f "$pdf"
[ -n "$pages" ] || fail "the queue's PDF cannot be read"

spooled=$(find "$work/spool" -maxdepth 1 -name 'd*-001' | head -n 1)
[ -n "$spooled" ] || fail "the scheduler kept no document of the job"
spooled_pages=$(pdfinfo "$spooled" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = "$spooled_pages" ] ||
    fail "the queue printed $pages pages of a $spooled_pages page document"

text=$(pdftotext -enc UTF-8 "$spooled" - | tr -s '[:space:]' ' ')
for expected in "Common:" "Vedic Name: Thula" "Rulling Planet / Lord: Venus" \
    "Lucky For....Rashi:" "Best Period of Activity: Day" "Report Generated By"; do
    case "$text" in
    *"$expected"*) ;;
    *) fail "the printed report lacks '$expected'" ;;
    esac
done
count=$(printf '%s' "$text" | grep -o "Report Generated By" | wc -l)
[ "$count" -eq 8 ] || fail "the printed report holds $count credit lines instead of 8"
jobs=$(lpstat -W completed -o "$queue" | wc -l)
[ "$jobs" -eq 1 ] || fail "Print made $jobs jobs instead of one"
echo "PASS: the report was printed on $queue as one job of $pages page(s): $(basename "$pdf")"
