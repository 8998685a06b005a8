/*
 * Storage for the one stage-run record all stage code shares.
 */
#include "core/stage_run.h"

StageRunRecord StageRun;
