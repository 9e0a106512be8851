# Sourced by the checks that run a program as another user (nobody): the suppression files that
# the sanitizer options name lie in the source tree, which that user may not be able to read
# (a clone in a private folder), and an instrumented program that cannot read them aborts.
#
# share_sanitizer_files FOLDER
#   Copies each file named by suppressions= in ASAN_OPTIONS and LSAN_OPTIONS into FOLDER,
#   readable by all, and points the options at the copies. FOLDER must be reachable by that user.
share_sanitizer_files() {
  local folder=$1 var value path copy
  for var in ASAN_OPTIONS LSAN_OPTIONS; do
    value=${!var:-}
    [[ $value =~ (^|:)suppressions=([^:]*) ]] || continue
    path=${BASH_REMATCH[2]}
    copy="$folder/${var,,}.supp"
    cp "$path" "$copy"
    chmod 644 "$copy"
    export "$var=${value/suppressions=$path/suppressions=$copy}"
  done
}
