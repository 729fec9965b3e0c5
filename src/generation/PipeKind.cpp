/*
 * Finds a pipe's kind and turns its centre and height into end heights: local y 3 with scale 4
 * gives top 5 and bottom 1.
 */
#include "generation/PipeKind.h"

ClassTruba* pipeKindOf(const px::Object& pipe) {
    return ClassTruba::kindOf(pipe);
}

float pipeTopOf(const ClassTruba& truba) {
    const px::Object& o = *truba.object();
    return o.localPosition().y + o.localScale().y * 0.5f;
}

float pipeBottomOf(const ClassTruba& truba) {
    const px::Object& o = *truba.object();
    return o.localPosition().y - o.localScale().y * 0.5f;
}
