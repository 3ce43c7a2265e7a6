// Deliverable Jarnel: mappers are added here as they are written.
