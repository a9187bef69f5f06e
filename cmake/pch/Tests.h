// The test programs' precompiled header: the common one and GoogleTest.
#include "Common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
