/*
 * Uploads meshes to GL buffers the first time they are asked for and finds them again by serial.
 * Entries hold the mesh weakly, so the cache does not keep it alive; dropUnused has to be called
 * to free the copies of expired meshes, and the destructor, which needs a current context, frees
 * the rest.
 */
#include "platform/render/GlMeshCache.h"

#include <cstddef>

namespace px {

GlMeshCache::~GlMeshCache() {
    for (auto& [serial, entry] : entries_)
        release(entry);
}

const GlMeshCache::Entry& GlMeshCache::get(const std::shared_ptr<const MeshData>& mesh) {
    // A hit does not look at the vertex data again, so changes under the same serial would not
    // reach the GPU.
    auto it = entries_.find(mesh->serial());
    if (it != entries_.end())
        return it->second;
    Entry e;
    e.source = mesh;
    glGenVertexArrays(1, &e.vertexArray);
    glGenBuffers(1, &e.vertexBuffer);
    glGenBuffers(1, &e.indexBuffer);
    glBindVertexArray(e.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(MeshData::Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshData::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshData::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshData::Vertex, normal)));
    for (GLuint attribute = 2; attribute <= 11; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    // References into a map survive later insertions, so the result holds until dropUnused erases
    // its entry.
    return entries_.emplace(mesh->serial(), e).first->second;
}

void GlMeshCache::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::release(Entry& e) {
    glDeleteVertexArrays(1, &e.vertexArray);
    glDeleteBuffers(1, &e.vertexBuffer);
    glDeleteBuffers(1, &e.indexBuffer);
}

}  // namespace px
