# Runs one libFuzzer target: cmake -DFUZZER=... -DNAME=... -DSEEDS=<seed corpus folder>
#   -DWORK=<working folder> -DMODE=seeds|bounded|timed [-DRUNS=n] [-DDICT=file] [-DMAX_LEN=n]
#   [-DTIMEOUT=s] -P RunFuzzer.cmake
#   seeds:   every input of the seed corpus, once
#   bounded: RUNS new inputs grown from the seeds (at most 20 s), in a fresh scratch corpus
#   timed:   $ENV{FUZZ_SECONDS} seconds (default 60), keeping what it finds in WORK/corpus
# The seed corpus itself is never written. Any crash, sanitizer report, leak, broken
# property or input slower than TIMEOUT seconds makes the run fail, and the input that did it
# is kept in WORK/artifacts/.
if(NOT TIMEOUT)
  set(TIMEOUT 10)
endif()
file(MAKE_DIRECTORY ${WORK}/artifacts)
set(options -timeout=${TIMEOUT} -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/)
if(MAX_LEN)
  list(APPEND options -max_len=${MAX_LEN})
endif()
if(DICT AND EXISTS ${DICT})
  list(APPEND options -dict=${DICT})
endif()

if(MODE STREQUAL "seeds")
  list(APPEND options -runs=0 ${SEEDS})
elseif(MODE STREQUAL "bounded")
  file(REMOVE_RECURSE ${WORK}/scratch)
  file(MAKE_DIRECTORY ${WORK}/scratch)
  list(APPEND options -runs=${RUNS} -max_total_time=20 -seed=1 ${WORK}/scratch ${SEEDS})
elseif(MODE STREQUAL "timed")
  set(seconds $ENV{FUZZ_SECONDS})
  if(NOT seconds)
    set(seconds 60)
  endif()
  file(MAKE_DIRECTORY ${WORK}/corpus)
  list(APPEND options -max_total_time=${seconds} ${WORK}/corpus ${SEEDS})
else()
  message(FATAL_ERROR "MODE must be seeds, bounded or timed, not '${MODE}'")
endif()

# UBSan reports are errors, not warnings; a leak is a failure too.
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")
set(ENV{ASAN_OPTIONS} "detect_leaks=1")
message(STATUS "${NAME} (${MODE}): ${FUZZER} ${options}")
execute_process(COMMAND ${FUZZER} ${options} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME} (${MODE}) failed with status ${status}; the input is in ${WORK}/artifacts/")
endif()
