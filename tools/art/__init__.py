"""Drawing code for the pictures in art/ (run through tools/draw-art)."""
