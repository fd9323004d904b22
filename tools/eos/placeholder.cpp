// Temporary: replaced by the equation of state.
int r717_eos_placeholder() { return 0; }
