# Runs one fuzz target for a few seconds from its committed seeds, the same way
# every time: the random seed is fixed, and the inputs the run finds go to a
# fresh folder outside the build tree that is removed afterwards, so no run
# starts from what an earlier one left behind. A crashing input is written
# where ARTIFACTS says.
#   cmake -DFUZZER=path -DSECONDS=n -DARTIFACTS=dir/ [-DSEEDS=dir] -P RunFuzzSmoke.cmake
set(base "$ENV{TMPDIR}")
if(NOT base)
  set(base "/tmp")
endif()
string(RANDOM LENGTH 12 token)
set(work "${base}/drz-fuzz-${token}")
file(MAKE_DIRECTORY "${work}")
execute_process(COMMAND "${FUZZER}" -seed=1 -max_total_time=${SECONDS} -print_final_stats=1
                        -artifact_prefix=${ARTIFACTS} "${work}" ${SEEDS}
                RESULT_VARIABLE result)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result})")
endif()
