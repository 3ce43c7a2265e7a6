// The precompiled headers of the deliverables are built once, with this
// file, and reused by every deliverable's objects.
