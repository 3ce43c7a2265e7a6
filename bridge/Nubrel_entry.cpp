// Deliverable Nubrel: classes are added here as they are written.
