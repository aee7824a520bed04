# Builds the two layer probes of BUILD_DIR: the include within the layers must build, the
# include of a higher layer's header must fail for want of the file, not for anything else.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target linkmoji_layer_include_down
                RESULT_VARIABLE down OUTPUT_VARIABLE downOut ERROR_VARIABLE downOut)
if(NOT down EQUAL 0)
  message(FATAL_ERROR "an include within the ad layer's reach did not build:\n${downOut}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target linkmoji_layer_include_up
                RESULT_VARIABLE up OUTPUT_VARIABLE upOut ERROR_VARIABLE upOut)
if(up EQUAL 0)
  message(FATAL_ERROR "the ad layer included a mode's header and built: the layers do not hold")
endif()
if(NOT upOut MATCHES "challenge/challange_gameplay_manager.hpp: No such file")
  message(FATAL_ERROR "the include of a mode's header failed, but not for want of the file:\n${upOut}")
endif()
message(STATUS "the ad layer cannot see a mode's header")
