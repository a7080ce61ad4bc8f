// A tool on the carousel: which tool it is and the block or mob it starts with. Only what the
// block-mining sounds read for now; the carousel gives the tool its picture and turn handling.
#pragma once

#include "core/enums.h"
#include "platform/scene/behaviour.h"

class _ToolType : public qs::Behaviour {
public:
    toolr iTool = toolr::nothing;
    blockr DefaultBlock = blockr::nothing;
    headr DefaultHead = headr::nothing;
};
