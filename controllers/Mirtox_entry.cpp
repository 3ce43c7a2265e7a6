// Deliverable Mirtox: classes are added here as they are written.
