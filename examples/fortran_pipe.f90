! Ammonia evaporating along a heated pipe, from Fortran through the r717
! module: each segment adds its heat to the enthalpy and takes its pressure
! drop from the pressure, and the state of the segment's outlet follows from
! (p, h). Prints T, the generalised quality x and the density per segment.
program fortran_pipe
  use r717
  implicit none
  integer, parameter :: segments = 12
  real(c_double), parameter :: p_inlet = 3.0e5_c_double     ! Pa
  real(c_double), parameter :: x_inlet = 0.15_c_double      ! quality at the inlet
  real(c_double), parameter :: dp_segment = 2.5e3_c_double  ! Pa per segment
  real(c_double), parameter :: q_segment = 1.2e5_c_double   ! J/kg per segment
  integer(c_int), parameter :: two_phase = 501              ! code of a two-phase state
  real(c_double) :: p, h, x, T, Ts, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide
  real(c_double) :: p_state, h_state
  integer(c_int) :: err
  integer :: i

  call InitialDll()
  p = p_inlet
  x = x_inlet
  h = h_px(p, x)
  write(*, '(a)') 'segment      p [Pa]     h [J/kg]      T [K]         x  rho [kg/m3]'
  do i = 0, segments
    if (i > 0) then
      p = p - dp_segment
      h = h + q_segment
    end if
    ! The record overwrites its inputs with the solved state: pass copies.
    p_state = p
    h_state = h
    err = 0
    call computeGenValues_ph(p_state, x, T, Ts, h_state, rho, s, Cp, mu, lambda, CpCv, n_is, &
                             c, dTglide, err)
    if (err /= 0 .and. err /= two_phase) then
      write(*, '(a, i0, a, a)') 'error ', err, ': ', r717_error_text(err)
      error stop 1
    end if
    write(*, '(i7, f12.1, f13.1, f11.3, f10.4, f13.4)') i, p, h, T, x, rho
  end do
  call ReleaseDll()
end program fortran_pipe
