# Writes the program's version text into OUTPUT, touching the file only when the text changes, so
# a build without new commits recompiles nothing. Run at every build (the revision moves with git).
# In: SOURCE_DIR, OUTPUT, VERSION.
set(text "linkmoji ${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND revision)
    set(text "${text} (git ${revision})")
  endif()
endif()
set(code "#include \"app/version.hpp\"\n\nnamespace app {\nstd::string VersionText() { return \"${text}\"; }\n} // namespace app\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL code)
  file(WRITE "${OUTPUT}" "${code}")
endif()
