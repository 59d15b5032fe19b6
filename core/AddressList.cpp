#include "AddressList.h"

#include "EmailCheck.h"
#include "WindowState.h"

#include <string>

namespace quillmoor {

void AddClick(WindowState& state)
{
    const std::string address = state.email();
    if (address.empty() || !CheckEmail(address)) {
        return;
    }
    if (!state.containsEntry(address)) {
        state.appendEntry(address);
    }
    state.setEmail({});
}

void Button1Click(WindowState& state)
{
    if (state.hasSelectedEntry()) {
        state.removeSelectedEntry();
    }
}

} // namespace quillmoor
