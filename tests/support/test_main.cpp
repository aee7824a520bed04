/*
 * Runs the tests with the error rule installed beforehand.
 */
#include <gtest/gtest.h>

#include "support/error_rule.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::InstallErrorRule();
    return RUN_ALL_TESTS();
}
