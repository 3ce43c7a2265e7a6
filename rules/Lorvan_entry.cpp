// Deliverable Lorvan: classes are added here as they are written.
