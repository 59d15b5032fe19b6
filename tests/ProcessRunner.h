// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <vector>

namespace quillmoor::testing {

struct ProcessResult
{
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs a program to its end with the given standard input and captures both outputs.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& standardInput = {});

} // namespace quillmoor::testing
