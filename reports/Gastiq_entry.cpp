// Deliverable Gastiq: classes are added here as they are written.
