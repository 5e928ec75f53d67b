# The generate form of the memory programs, as expect_file takes it (\r\n
# written out): memory_form NAME WIDTH DEPTH ADDRESS_WIDTH [VALUE ...], the
# values for addresses 0, 1, ...; every address not given holds 0.
memory_form() {
  local name=$1 width=$2 depth=$3 addressWidth=$4
  shift 4
  local values=("$@") k
  printf 'Component_name=%s\\r\\nWidth=%s\\r\\nDepth=%s\\r\\nAddressWidth=%s\\r\\nCreate_RLOCS_for_TBUFs=FALSE\\r\\n' \
    "$name" "$width" "$depth" "$addressWidth"
  for k in $(seq 0 255); do
    printf 'IntMemData%d=%s\\r\\n' "$k" "${values[$k]:-0}"
  done
  printf 'HuSet=%s\\r\\n' "$name"
}
