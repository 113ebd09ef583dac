#pragma once
// The panel's equation slots: field and label ids in slot order (the fields skip 1004, which is
// the label of slot 2).
#include <array>

#include "graph/graph_options.h"
#include "resource_ids.h"

namespace corvane {

constexpr std::array<int, kEquationSlots> kEquationFieldIds{
    IDC_EQUATION_1, IDC_EQUATION_2, IDC_EQUATION_3, IDC_EQUATION_4,
    IDC_EQUATION_5, IDC_EQUATION_6, IDC_EQUATION_7, IDC_EQUATION_8};

constexpr std::array<int, kEquationSlots> kChipIds{
    IDC_CHIP_1, IDC_CHIP_2, IDC_CHIP_3, IDC_CHIP_4, IDC_CHIP_5, IDC_CHIP_6, IDC_CHIP_7, IDC_CHIP_8};

constexpr std::array<int, kEquationSlots> kEquationLabelIds{
    IDC_LABEL_1, IDC_LABEL_2, IDC_LABEL_3, IDC_LABEL_4,
    IDC_LABEL_5, IDC_LABEL_6, IDC_LABEL_7, IDC_LABEL_8};

}  // namespace corvane
