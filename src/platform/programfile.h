#pragma once

// The program's file in the installation folder: start-up protects it and
// restores its old copy, the control server names its update package after it.
inline constexpr char kProgramFile[] = "CorviantaV4";
